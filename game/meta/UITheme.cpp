/*
 * Lists the chapters and lets the player start a level from one of them. Create builds a row per
 * theme, Awake wires rows and level cells, and ShowUI fills the rows and scrolls to the current
 * chapter. A row calls ShowLevel, which opens the chooser over the list, and a cell there calls
 * OnChooseLevel, which goes through the level start screen or straight to startLevel. Level cells
 * are reused between chapters and added when one needs more.
 */
#include "game/meta/UITheme.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Links.h"
#include "game/data/DataManager.h"
#include "game/data/StrDictionary.h"
#include "game/data/ThemeData.h"
#include "game/meta/LevelItem.h"
#include "game/meta/ThemeItem.h"
#include "game/meta/ThemeItemLayout.h"
#include "game/meta/ThemeRules.h"
#include "game/meta/UIThemeLayout.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/ExpandMethod.h"
#include "game/platform/FlurryManager.h"
#include "game/platform/GameSettingManager.h"
#include "game/screens/framework/ScreenBinder.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/UIGamePlay.h"
#include "game/screens/level/UILevelStart.h"
#include "game/screens/menu/UIMenu.h"

UITheme* UITheme::Get() { return dynamic_cast<UITheme*>(UIBase::ScreenOf(UITYPE::THEME)); }

UITheme* UITheme::Create(GameObject* root) {
  auto* themes = DataManager::GetThemeDataList();
  return UIThemeLayout(themes ? int(themes->size()) : 0).Build(root)->AddComponent<UITheme>();
}

void UITheme::Awake() {
  UIBase::Awake();
  bind(gameObject());
}

void UITheme::bind(GameObject& root) {
  ScreenBinder screen(root);
  BackBtn = screen.Button("Top/BackBtn", [this] { OnClickBackBtn(); });
  LevelPageGroup = screen.Group("LevelPageGroup");
  LevelPopGroup = screen.Group("LevelPageGroup/LevelPopGroup");
  LevelCloseBtn = screen.Button("LevelPageGroup/LevelPopGroup/LevelCloseBtn", [this] { OnClickLevelCloseBtn(); });
  LevelTitle = screen.Text("LevelPageGroup/LevelPopGroup/Ribbon/LevelTitle");
  Levelinfolabel = screen.Text("LevelPageGroup/LevelPopGroup/Levelinfolabel");
  if (GameObject* content = screen.Object("LevelPageGroup/LevelPopGroup/Levels/Viewport/Content")) {
    ViewContent = &ui::RectTransform::Of(*content);
    for (Transform* cell : content->transform().children()) {
      // The same wiring as in addCell; a change to one is needed in the other, or cells would
      // behave differently depending on where they were made.
      auto* item = cell->gameObject().AddComponent<LevelItem>();
      item->Bind();
      item->OnChoose = [this](int level) { OnChooseLevel(level); };
      LevelItems.push_back(item);
    }
  }
  if (GameObject* content = screen.Object("Chapters/Viewport/Content")) {
    ScrollViewContent = &ui::RectTransform::Of(*content);
    for (Transform* row : content->transform().children()) {
      auto* item = row->gameObject().AddComponent<ThemeItem>();
      item->Bind();
      ItemList.push_back(item);
    }
  }
}

void UITheme::ShowUI() {
  UIBase::ShowUI();
  if (!ThemeList) ThemeList = DataManager::GetThemeDataList();
  if (ThemeList) {
    auto show = [this](const std::string& id) { ShowLevel(id); };
    // Rows and themes are paired by position, and the shorter list sets the limit. Both callbacks
    // of a row open the chooser.
    for (size_t i = 0; i < ItemList.size() && i < ThemeList->size(); ++i)
      ItemList[i]->InitLevelInfo((*ThemeList)[i], show, show);
  }
  SetGroupState(LevelPageGroup, false);
  UpdateScrollViewPos();
}

void UITheme::UpdateScrollViewPos() {
  if (!ScrollViewContent || !ThemeList) return;
  int index = ThemeRules::ChapterIndex(PrefsManager::GetCurLevel(), *ThemeList);
  // Settles the layout before the offset is set, so the list is scrolled with its rows already in
  // place.
  ui::Canvas::ForceUpdateCanvases();
  ScrollViewContent->SetAnchoredPosition({0, ThemeRules::ChapterScroll(index, int(ThemeList->size()))});
}

LevelItem* UITheme::addCell() {
  if (!ViewContent) return nullptr;
  // Room for "level", the ten digits of the largest int and the terminator: 5 + 10 + 1 = 16.
  char name[16];
  std::snprintf(name, sizeof name, "level%02d", int(LevelItems.size()));
  GameObject* cell = LevelItemLayout(name).Build(&ViewContent->gameObject());
  auto* item = cell->AddComponent<LevelItem>();
  item->Bind();
  item->OnChoose = [this](int level) { OnChooseLevel(level); };
  LevelItems.push_back(item);
  return item;
}

void UITheme::ShowLevel(const std::string& id) {
  ThemeData* theme = DataManager::GetThemeDataById(id);
  // An unknown id leaves the screen as it was, without a sound.
  if (!theme) return;
  ButtonSound();
  CurThemeID = id;
  CurThemeData = theme;
  // The theme's name is both the dictionary key and the fallback text.
  ExpandMethod::SetLocalText(LevelTitle, StrDictionary::GetDictionaryString(theme->ThemeName, theme->ThemeName));
  ExpandMethod::SetLocalText(Levelinfolabel, StrDictionary::GetDictionaryString(
                                                 "100025", "Level {0} - Level {1}", {theme->UnlockLevel, theme->MaxLevel}));
  // Both ends count: levels 21 to 40 give 40 - 21 + 1 = 20 cells. A reversed range gives 0 instead
  // of a negative number.
  int n = std::max(0, theme->MaxLevel - theme->UnlockLevel + 1);
  // Stops as soon as addCell returns null, so a missing content node can't make this loop forever.
  while (int(LevelItems.size()) < n && addCell()) {
  }
  for (int i = 0; i < int(LevelItems.size()); ++i) {
    // Cell i stands for level UnlockLevel + i. Spare cells are hidden, not destroyed, ready for a
    // longer chapter.
    if (i < n) LevelItems[i]->InitInfo(theme->UnlockLevel + i);
    else LevelItems[i]->Hide();
  }
  // Undoes the scrolling left over from the chapter shown before.
  if (ViewContent) ViewContent->SetAnchoredPosition({0, 0});
  ShowAlphaAnima(LevelPageGroup, true);
  ShowAnima(LevelPopGroup, true);
}

bool UITheme::IsChooserShown() const { return LevelPageGroup && LevelPageGroup->alpha != 0; }

// Closes without the animation that the close button plays, for when the player is moving on to a
// level.
void UITheme::CloseLevelChose() { SetGroupState(LevelPageGroup, false); }

void UITheme::OnClickLevelCloseBtn() {
  ButtonSound();
  ShowAlphaAnima(LevelPageGroup, false);
  ShowAnima(LevelPopGroup, false);
}

void UITheme::OnClickBackBtn() {
  // The first press closes only the chooser; the chapter list closes on the next one.
  if (IsChooserShown()) return OnClickLevelCloseBtn();
  ButtonSound();
  CloseUI();
  UIManager::curUIType = UITYPE::MENU;
}

void UITheme::OnChooseLevel(int level) {
  PrefsManager::SetCheckSaveFlag(0);
  Links::InitLevel(level);
  UILevelStart* start = UILevelStart::Get();
  // Level 1 skips the start screen, as does any level when the setting is off or that screen
  // doesn't exist. Otherwise only the chooser closes now, and the chapter list stays until the
  // start screen calls back.
  if (level > 1 && GameSettingManager::IsShowLevelStartUI() && start) {
    CloseLevelChose();
    start->ShowUI(true, [this, level] { startLevel(level); }, false);
  } else {
    startLevel(level);
  }
  ButtonSound();
  FlurryManager::UIClickShow("LevelChoose");
}

void UITheme::startLevel(int level) {
  // The chooser, this screen and the menu are closed and the HUD is shown before the level is
  // created.
  CloseLevelChose();
  CloseUI();
  if (UIMenu* menu = UIMenu::Get()) menu->CloseUI();
  if (UIGamePlay* hud = UIGamePlay::Get()) hud->ShowUI();
  Links::CreateLevel(level, false);
}
