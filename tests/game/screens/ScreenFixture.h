#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/framework/UIBase.h"
#include "tests/support/TestWorld.h"

// A screen that counts what the back key asked of it.
class ProbeScreen : public UIBase {
 public:
  int backKeys = 0;
  void OnBackKey() override { ++backKeys; }
};

// A world with one full-screen canvas.
class ScreenTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    canvasObject = GameObject::Create("Canvas");
    ui::RectTransform::Of(*canvasObject);
    canvasObject->AddComponent<ui::Canvas>();
  }

  // A full-screen element with a picture under a group, as screens are built.
  GameObject* Sheet(const std::string& name, bool shown, GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent ? parent : canvasObject);
    ui::RectTransform::Of(*o).Stretch();
    o->AddComponent<ui::Image>();
    auto* group = o->AddComponent<ui::CanvasGroup>();
    UIBase::SetGroupState(group, shown);
    return o;
  }

  template <class T = ProbeScreen>
  T* Screen(UITYPE type, bool shown = false) {
    GameObject* o = Sheet("Screen" + std::to_string(int(type)), shown);
    o->SetActive(false);
    T* screen = o->AddComponent<T>();
    screen->CurUIType = type;
    o->SetActive(true);
    return screen;
  }

  GameObject* canvasObject = nullptr;
};
