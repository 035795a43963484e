/*
 * Covers the screen with strips, runs a callback while it is covered, then uncovers it and runs a
 * second one. PlayBlack prepares the state and starts the play coroutine, which awaits moveStrips
 * once for each direction and ends in finish. isShow guards the whole run; the back key and the
 * layout group stay off until finish restores them.
 */
#include "game/screens/framework/UIBlack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/screens/framework/UIBlackLayout.h"
#include "game/screens/framework/UIManager.h"

namespace {

void SetBackEnable(bool on) {
  if (auto* manager = UIManager::Instance()) manager->SetBackListnerEnable(on);
}

}  // namespace

UIBlack* UIBlack::Create(GameObject* root) { return UIBlackLayout().Build(root)->AddComponent<UIBlack>(); }

void UIBlack::Awake() {
  UIBase::Awake();
  if (GameObject* panel = ui::FindChildObject(gameObject(), "Panel")) {
    panelRect = &ui::RectTransform::Of(*panel);
    LayoutGrid = panel->GetComponent<ui::LayoutGroup>();
    for (int i = 0; i < kBlackStrips; ++i)
      if (GameObject* strip = ui::FindChildObject(*panel, "Strip" + std::to_string(i)))
        ItemList.push_back(&ui::RectTransform::Of(*strip));
  }
  if (UIManager* manager = UIManager::Instance()) manager->uiblack = this;
}

void UIBlack::UpdateBottom() {
  // The panel is stretched, so a negative size delta makes it shorter than its parent by the
  // banner height.
  if (panelRect) panelRect->SetSizeDelta({0, -GameDefine::BannerHeight});
}

void UIBlack::PlayBlack(GameDefine::OnDelegateEvent midfun, GameDefine::OnDelegateEvent complefun) {
  if (isShow) return;
  isShow = true;
  UpdateBottom();
  // An active layout group could put the strips back in their row while the tweens move them.
  if (LayoutGrid) LayoutGrid->SetEnabled(false);
  gameObject().SetActive(true);
  InitInfo();
  SetGroupState(CurGroup, true);
  SetBackEnable(false);
  MidCallBack = std::move(midfun);
  completeCallback = std::move(complefun);
  ItemHeight = (ItemList.empty() || !ItemList[0] ? 0 : ItemList[0]->size().y) + 30;
  StartCoroutine(play());
}

Routine UIBlack::moveStrips(float y) {
  for (auto it = ItemList.rbegin(); it != ItemList.rend(); ++it) {
    ui::RectTransform* strip = *it;
    if (!strip) continue;
    Tweens::Kill(strip);
    ui::UITweens::AnchorPos(*strip, {strip->anchoredPosition().x, y}, AnimaTime);
    // The strips go from last to first, each starting 0.05 s after the one before, while earlier
    // tweens still run.
    co_await WaitForSeconds(DeltaTime);
  }
}

Routine UIBlack::play() {
  for (ui::RectTransform* strip : ItemList)
    if (strip) strip->SetAnchoredPosition({strip->anchoredPosition().x, ItemHeight});
  co_await moveStrips(0);
  // With 8 strips the last one starts at 0.35 s and lands at 0.85 s, but the loop ends at 0.4 s.
  // The remaining 0.45 s must pass before the screen is fully covered.
  co_await WaitForSeconds(AnimaTime - DeltaTime);
  if (MidCallBack) MidCallBack();
  co_await moveStrips(ItemHeight);
  co_await WaitForSeconds(AnimaTime - DeltaTime);
  // isShow is still true here, so a PlayBlack call made from this callback is ignored.
  if (completeCallback) completeCallback();
  finish();
}

void UIBlack::finish() {
  UIBase::CloseUI();
  if (LayoutGrid) LayoutGrid->SetEnabled(true);
  SetBackEnable(true);
  isShow = false;
}
