/*
 * Raises the loading bar each frame and, at 100, hides the screen and calls the manager's
 * StartShow. curprogress is static, so the bar goes on from the value already there.
 */
#include "game/screens/framework/UILoading.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Image.h"
#include "game/screens/framework/UILoadingLayout.h"
#include "game/screens/framework/UIManager.h"

UILoading* UILoading::Create(GameObject* root) { return UILoadingLayout().Build(root)->AddComponent<UILoading>(); }

void UILoading::Awake() {
  UIBase::Awake();
  slider = ui::FindChild<ui::Image>(gameObject(), "Bar/Fill");
  if (UIManager* manager = UIManager::Instance()) manager->uiloading = this;
}

void UILoading::Update() {
  // At 50 frames a second each frame adds 250 / 50 = 5 points.
  curprogress = std::min(100.0f, curprogress + kFillSpeed * Time::deltaTime);
  if (slider) slider->fillAmount = curprogress / 100;
  if (curprogress < 100) return;
  UIBase::CloseUI();
  // CloseUI leaves the element active; switching it off ends the updates, so StartShow is not
  // called again on the next frame.
  gameObject().SetActive(false);
  if (auto* manager = UIManager::Instance()) manager->StartShow();
}
