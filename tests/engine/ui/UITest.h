#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

// A world with one canvas on a 720 x 1280 screen (one layout unit per pixel, origin of the
// canvas at the screen's centre).
class UITest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Screen::width = 720;
    Screen::height = 1280;
    canvasObject = GameObject::Create("Canvas");
    canvas = canvasObject->AddComponent<ui::Canvas>();
  }
  void TearDown() override {
    WorldTest::TearDown();
    Screen::width = 720;
    Screen::height = 1280;
  }

  // A centred element of a size, at a position from the parent's centre.
  GameObject* Box(const char* name, glm::vec2 size, glm::vec2 pos = {0, 0}, GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent ? parent : canvasObject);
    auto& r = ui::RectTransform::Of(*o);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(pos);
    return o;
  }
  // The same with an image that takes hits.
  GameObject* Target(const char* name, glm::vec2 size, glm::vec2 pos = {0, 0}, GameObject* parent = nullptr) {
    GameObject* o = Box(name, size, pos, parent);
    o->AddComponent<ui::Image>();
    return o;
  }
  static glm::vec2 Center() { return {360, 640}; }

  // A tap (down and up a frame later) at a screen point.
  void Tap(glm::vec2 p) {
    Input::PointerDown(p);
    Step();
    Input::PointerUp(p);
    Step();
  }
  // Press, move in steps to the end, release.
  void Drag(glm::vec2 from, glm::vec2 to, int steps = 6) {
    Input::PointerDown(from);
    Step();
    for (int i = 1; i <= steps; ++i) {
      Input::PointerMove(from + (to - from) * (float(i) / float(steps)));
      Step();
    }
    Input::PointerUp(to);
    Step();
  }

  GameObject* canvasObject = nullptr;
  ui::Canvas* canvas = nullptr;
};
