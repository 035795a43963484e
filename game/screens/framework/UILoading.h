#pragma once
#include "game/screens/framework/UIBase.h"

namespace ui {
class Image;
}

// The loading bar of the main scene: it carries on from the start-up loader's progress at
// 60 percent a second, then hands over to the menu.
class UILoading : public UIBase {
 public:
  ui::Image* slider = nullptr;
  static inline float curprogress = 0;  // percent, 0 to 100

  UILoading() { CurUIType = UITYPE::LOADING; }
  // Builds the loading screen under root; it becomes the screen manager's loading bar.
  static UILoading* Create(GameObject* root);
  void Awake() override;
  void Update() override;
};
