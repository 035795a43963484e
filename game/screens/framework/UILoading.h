#pragma once
#include "game/screens/framework/UIBase.h"

namespace ui {
class Image;
}

// The loading bar of the main scene: it carries on from the start-up loader's progress and,
// the scene being built, fills up and hands over to the menu.
class UILoading : public UIBase {
 public:
  // Percent a second the bar rises at most, here and in the start-up loader: it follows the
  // loading as fast as that goes, but a full bar takes at least 0.4 s, so it never flashes.
  static constexpr float kFillSpeed = 250;

  ui::Image* slider = nullptr;
  static inline float curprogress = 0;  // percent, 0 to 100

  UILoading() { CurUIType = UITYPE::LOADING; }
  // Builds the loading screen under root; it becomes the screen manager's loading bar.
  static UILoading* Create(GameObject* root);
  void Awake() override;
  void Update() override;
};
