/*
 * Draws one store cell and stores its purchase. SetUnlockState saves ownership without touching
 * the cell's look, and UnlockItem changes the look later, so UIPage can run its highlight in
 * between.
 */
#include "game/meta/UIPageItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/GameDefine.h"
#include "game/data/ShopData.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/FlurryManager.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/UIFXManager.h"
#include "game/screens/menu/UIMenu.h"

namespace {
constexpr glm::vec4 kLockedTint{116 / 255.f, 116 / 255.f, 116 / 255.f, 1};
}

void UIPageItem::InitInfo(const ShopData& record) {
  CurData = &record;
  if (Flag) {
    // If no sprite is found, the cell keeps the one it had.
    if (UIManager* manager = UIManager::Instance())
      if (auto sprite = manager->GetSprite(record.mIcon)) Flag->sprite = sprite;
  }
  showOwned(IsOwned());
  // A cell may be refilled in the middle of a highlight; its tween is stopped first, or it would
  // go on changing the scale set here.
  Tweens::Kill(&transform());
  transform().SetLocalScale(1.0f);
}

bool UIPageItem::IsOwned() const { return CurData && PrefsManager::GetShopItemState(CurData->ID) == 1; }

void UIPageItem::showOwned(bool owned) {
  if (Flag) Flag->color = owned ? glm::vec4(1) : kLockedTint;
  if (LockFlag) LockFlag->color = owned ? GameDefine::UIHideColor : GameDefine::UIShowColor;
}

void UIPageItem::ShowSelectState(bool selected) {
  Tweens::Kill(&transform());
  Tweens::Scale(transform(), selected ? 1.2f : 1.0f, 0.1f);
}

// The second tween starts from the first one's completion, so the pulse takes 0.2 s in all.
void UIPageItem::ShowUnlockSelectState() {
  Tweens::Kill(&transform());
  Tweens::Scale(transform(), 1.2f, 0.1f).OnComplete([this] { Tweens::Scale(transform(), 1.0f, 0.1f); });
}

void UIPageItem::SetUnlockState() {
  if (!CurData) return;
  PrefsManager::SetShopItemState(CurData->ID);
  if (UIMenu* menu = UIMenu::Get()) menu->UpdateShopTips();
  FlurryManager::UnlockShopItem(CurData->ID);
}

void UIPageItem::UnlockItem() {
  showOwned(true);
  if (UIFXManager* fx = UIFXManager::Instance()) fx->ShowBuyToolFx(transform().position());
}
