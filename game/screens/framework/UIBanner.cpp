/*
 * Converts a banner height from pixels into UI units, sizes the backdrop to it and publishes it
 * for other screens. Awake finds the backdrop and registers with the manager. InitBanner
 * recomputes everything on each call, so it can be repeated whenever the root is resized.
 */
#include "game/screens/framework/UIBanner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/GameDefine.h"
#include "game/platform/Platform.h"
#include "game/screens/framework/UIBannerLayout.h"
#include "game/screens/framework/UIManager.h"

UIBanner* UIBanner::Create(GameObject* root) { return UIBannerLayout().Build(root)->AddComponent<UIBanner>(); }

void UIBanner::Awake() {
  UIBase::Awake();
  if (GameObject* strip = ui::FindChildObject(gameObject(), "bannerBg")) bannerBg = &ui::RectTransform::Of(*strip);
  if (UIManager* manager = UIManager::Instance()) manager->uibanner = this;
}

void UIBanner::ShowUI() {
  UIBase::ShowUI();
  InitBanner();
  Platform::ShowFeatureView();
}

void UIBanner::InitBanner() {
  auto* r = gameObject().GetComponent<ui::RectTransform>();
  if (!r) return;
  float k = Screen::dpi / 160;
  glm::vec2 size = r->size();
  ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*r, {k, 0}, UICamera, localPoint);
  float unit = (size.x / 2 - std::abs(localPoint.x)) * 320;
  glm::vec2 root = UIManager::Instance() ? UIManager::Instance()->GetRootSize() : glm::vec2(720, 1280);
  float ratio = unit > 0 ? std::min(root.x / unit, 1.7778f) : 1.7778f;
  // At 320 dpi k is 2, so with ratio at its cap of 1.7778 the banner is about 178 pixels high.
  float h = ratio * k * 50;
  if (h / float(Screen::height) > 0.15f) h = float(Screen::height) * 0.15f;
  // The safe area is added after the 15 % cap, so the cap does not cut into it.
  ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*r, {0, SafeAreaBottom + h}, UICamera, localPoint);
  // The distance from the bottom edge, with the middle of the rect taken as the local origin.
  float b = size.y / 2 - std::abs(localPoint.y);
  if (bannerBg) bannerBg->SetSizeDelta({0, 2 * b});
  // A negative b means the point fell outside the rect; 30 is published instead.
  GameDefine::BannerHeight = b < 0 ? 30 : b;
}
