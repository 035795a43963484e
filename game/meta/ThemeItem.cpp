/*
 * Fills one theme row and routes its click. Bind comes first, since it finds the parts and
 * collects the pictures that the two Init methods fill. Both Init methods then store the theme and
 * its handlers, show the lock and lastly the selected mark, which can take the lock cover off
 * again. A click asks for the lock state afresh and calls one of the two stored handlers with the
 * theme's id.
 */
#include "game/meta/ThemeItem.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/data/StrDictionary.h"
#include "game/data/ThemeData.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/ExpandMethod.h"
#include "game/screens/framework/EventTriggerListener.h"
#include "game/screens/framework/UIBase.h"
#include "game/screens/framework/UIManager.h"

void ThemeItem::Bind() {
  GameObject& root = gameObject();
  TitleLabel = ui::FindChild<ui::Text>(root, "TitleLabel");
  InfoLabel = ui::FindChild<ui::Text>(root, "InfoLabel");
  LockGroup = ui::FindChild<ui::CanvasGroup>(root, "LockGroup");
  SelectGroup = ui::FindChild<ui::CanvasGroup>(root, "SelectGroup");
  // Cleared so that binding again does not list the pictures twice.
  ItemList.clear();
  if (GameObject* items = ui::FindChildObject(root, "Items"))
    for (Transform* child : items->transform().children())
      if (auto* image = child->gameObject().GetComponent<ui::Image>()) ItemList.push_back(image);
  ClickBtn = &root;
  // The handler captures this row, so it must not be called once the row is gone.
  EventTriggerListener::Get(ClickBtn)->onClick = [this](GameObject*) { OnClick(); };
}

// A row without a theme counts as not locked, which lets showLock use CurThemeData freely when
// this is true.
bool ThemeItem::IsLocked() const { return CurThemeData && PrefsManager::GetThemeState(CurThemeData->ID) != 1; }

void ThemeItem::initCommon(ThemeData& theme, ThemeHandler click, ThemeHandler unlock) {
  // Only the address is kept, so the record must stay where it is for as long as the row is in
  // use.
  CurThemeData = &theme;
  ClickBackFun = std::move(click);
  UnlockBackFun = std::move(unlock);
  ExpandMethod::SetLocalText(TitleLabel, StrDictionary::GetDictionaryString(theme.ThemeName, theme.ThemeName));
  if (auto* thumb = ui::FindChild<ui::Image>(gameObject(), "Thumb")) {
    char name[24];
    // The id is read as a number and padded to two digits: "3" gives "theme_thumb_03".
    std::snprintf(name, sizeof name, "theme_thumb_%02d", std::atoi(theme.ID.c_str()));
    UIManager* manager = UIManager::Instance();
    thumb->sprite = manager ? manager->GetThemeSprite(name) : nullptr;
  }
  const std::vector<std::string>& kinds = theme.GetResList();
  UIManager* manager = UIManager::Instance();
  for (size_t i = 0; i < ItemList.size(); ++i) {
    ui::Image* image = ItemList[i];
    // Pictures beyond the theme's kinds get no record and become transparent, so a reused row
    // shows nothing of its former theme.
    ItemData* kind = i < kinds.size() ? DataManager::GetItemDataById(kinds[i]) : nullptr;
    image->sprite = kind && manager ? manager->GetThemeSprite(kind->mIcon) : nullptr;
    image->color = image->sprite ? glm::vec4(1) : glm::vec4(1, 1, 1, 0);  // a missing icon leaves it empty
  }
}

void ThemeItem::showLock(const std::string& key, const std::string& text) {
  bool locked = IsLocked();
  std::string info;
  // The number shown is one below UnlockLevel: a theme with UnlockLevel 21 shows 20.
  if (locked) info = StrDictionary::GetDictionaryString(key, text, {CurThemeData->UnlockLevel - 1});
  ExpandMethod::SetLocalText(InfoLabel, info);
  UIBase::SetGroupState(LockGroup, locked);
}

void ThemeItem::InitInfo(ThemeData& theme, const std::string& selectedId, ThemeHandler click, ThemeHandler unlock) {
  initCommon(theme, std::move(click), std::move(unlock));
  showLock("100241", "Level {0}");
  UpdateSelect(selectedId);
}

void ThemeItem::InitLevelInfo(ThemeData& theme, ThemeHandler click, ThemeHandler unlock) {
  initCommon(theme, std::move(click), std::move(unlock));
  showLock("100026", "Complete Level {0}");
  UpdateLevelSelect(PrefsManager::GetCurLevel());
}

void ThemeItem::UpdateSelect(const std::string& id) {
  selectId = id;
  bool selected = CurThemeData && CurThemeData->ID == id;
  UIBase::SetGroupState(SelectGroup, selected);
  if (!selected) return;
  // Runs after showLock, so the selected theme loses its cover and level line even while its
  // stored state is locked.
  UIBase::SetGroupState(LockGroup, false);
  ExpandMethod::SetLocalText(InfoLabel, "");
}

void ThemeItem::UpdateLevelSelect(int level) {
  // Both ends count: a theme from 21 to 40 is in play at 21 and at 40.
  bool inPlay = CurThemeData && CurThemeData->UnlockLevel <= level && level <= CurThemeData->MaxLevel;
  UIBase::SetGroupState(SelectGroup, inPlay);
  if (inPlay) UIBase::SetGroupState(LockGroup, false);
}

void ThemeItem::OnClick() {
  if (!CurThemeData) return;
  // Chosen at the click and not at Init, so a theme unlocked while the row is on screen goes to
  // ClickBackFun.
  ThemeHandler& handler = IsLocked() ? UnlockBackFun : ClickBackFun;
  if (handler) handler(CurThemeData->ID);
}
