/*
 * Shows one reward amount and, when asked, a sparkle borrowed from the effects layer. InitInfo
 * sets the amount and attaches the sparkle switched off; ShowItemFx plays it later, and
 * UpdateDoubleInfo rewrites only the label from the stored amount.
 */
#include "game/meta/UIrewardItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/platform/QualityManager.h"
#include "game/screens/framework/UIBase.h"
#include "game/screens/framework/UIParticleFx.h"
#include "game/screens/level/UIFXManager.h"

void UIrewardItem::Awake() {
  if (!NumLabel) NumLabel = ui::FindChild<ui::Text>(gameObject(), "Num");
  if (!curGroup) curGroup = gameObject().GetComponent<ui::CanvasGroup>();
  if (!curlayoutE) curlayoutE = gameObject().GetComponent<ui::LayoutElement>();
  // A cell built without a layout element gets one, since SetGroupState needs it to take a hidden
  // cell out of the row.
  if (!curlayoutE) curlayoutE = gameObject().AddComponent<ui::LayoutElement>();
}

void UIrewardItem::OnCloned(const CloneMap& map) {
  NumLabel = map.Remap(NumLabel);
  curGroup = map.Remap(curGroup);
  curlayoutE = map.Remap(curlayoutE);
  // The sparkle stays with the source cell; a clone must fetch its own through InitInfo.
  ItemFx = nullptr;
}

void UIrewardItem::InitInfo(int num, bool ShowFx) {
  CurNum = num;
  if (num <= 0) {
    SetGroupState(false);
    DisableItem();
    return;
  }
  if (NumLabel) NumLabel->text = "+ " + std::to_string(num);
  SetGroupState(true);
  // A cell that still holds a sparkle keeps it, so repeated calls do not take a second one.
  if (!ShowFx || !QualityManager::WillShowFx() || ItemFx) return;
  UIFXManager* fx = UIFXManager::Instance();
  ItemFx = fx ? fx->GetBoxItemFx() : nullptr;
  if (!ItemFx) return;
  ItemFx->transform().SetParent(&transform(), false);
  ItemFx->transform().SetLocalPosition({0, 0, 0});
  ItemFx->transform().SetLocalScale(1);
  UIBase::SetFxState(ItemFx, false);
}

void UIrewardItem::UpdateDoubleInfo(int ratio) {
  // CurNum is left alone, so calls do not compound: 50 with ratio 2 shows "+ 100" however often it
  // is called. The 64-bit product cannot overflow.
  if (NumLabel) NumLabel->text = "+ " + std::to_string(int64_t(ratio) * CurNum);
}

bool UIrewardItem::ShowItemFx() {
  if (!ItemFx) return false;
  UIBase::SetFxState(ItemFx, true);
  return true;
}

void UIrewardItem::DisableItem() {
  if (ItemFx) UIBase::SetFxState(ItemFx, false);
  ItemFx = nullptr;
}

void UIrewardItem::SetGroupState(bool show) {
  UIBase::SetGroupState(curGroup, show);
  if (curlayoutE) curlayoutE->ignoreLayout = !show;
}
