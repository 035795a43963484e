#include "game/screens/framework/UIBlack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/screens/framework/UIManager.h"

namespace {

void SetBackEnable(bool on) {
  if (auto* manager = UIManager::Instance()) manager->SetBackListnerEnable(on);
}

}  // namespace

void UIBlack::UpdateBottom() {
  if (panelRect) panelRect->SetSizeDelta({0, -GameDefine::BannerHeight});
}

void UIBlack::PlayBlack(GameDefine::OnDelegateEvent midfun, GameDefine::OnDelegateEvent complefun) {
  if (isShow) return;
  isShow = true;
  UpdateBottom();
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
    co_await WaitForSeconds(DeltaTime);
  }
}

Routine UIBlack::play() {
  for (ui::RectTransform* strip : ItemList)
    if (strip) strip->SetAnchoredPosition({strip->anchoredPosition().x, ItemHeight});
  co_await moveStrips(0);
  co_await WaitForSeconds(AnimaTime - DeltaTime);
  if (MidCallBack) MidCallBack();
  co_await moveStrips(ItemHeight);
  co_await WaitForSeconds(AnimaTime - DeltaTime);
  if (completeCallback) completeCallback();
  finish();
}

void UIBlack::finish() {
  UIBase::CloseUI();
  if (LayoutGrid) LayoutGrid->SetEnabled(true);
  SetBackEnable(true);
  isShow = false;
}
