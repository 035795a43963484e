#pragma once
#include <glm/vec2.hpp>

#include "game/screens/framework/UIBase.h"

namespace ui {
class RectTransform;
struct ScreenCamera;
}  // namespace ui

// The strip at the bottom of the screen kept free for the banner advert.
class UIBanner : public UIBase {
 public:
  glm::vec2 localPoint{0};
  const ui::ScreenCamera* UICamera = nullptr;  // none: the UI's own camera
  ui::RectTransform* bannerBg = nullptr;
  // The bottom of the screen's safe area in pixels (a notch or gesture bar); 0 on desktop.
  static inline float SafeAreaBottom = 0;

  UIBanner() { CurUIType = UITYPE::MENU; }
  // Builds the strip under root; it becomes the screen manager's banner.
  static UIBanner* Create(GameObject* root);
  void Awake() override;
  void ShowUI() override;
  // Sizes the backdrop to a 50-unit banner (at most 15 % of the screen) and publishes its
  // height as GameDefine::BannerHeight.
  void InitBanner();
};
