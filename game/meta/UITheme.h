#pragma once
#include <string>
#include <vector>

#include "game/screens/framework/UIBase.h"

struct ThemeData;
class GameObject;
class LevelItem;
class ThemeItem;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui

// The chapter list: one row per theme; a row opens the level chooser of its theme, from
// which any reached level can be played again.
class UITheme : public UIBase {
 public:
  UITheme() { CurUIType = UITYPE::THEME; }
  static UITheme* Get();
  static UITheme* Create(GameObject* root);

  GameObject* BackBtn = nullptr;
  std::vector<ThemeItem*> ItemList;
  std::vector<ThemeData>* ThemeList = nullptr;
  ui::CanvasGroup *LevelPageGroup = nullptr, *LevelPopGroup = nullptr;
  GameObject* LevelCloseBtn = nullptr;
  ui::Text *LevelTitle = nullptr, *Levelinfolabel = nullptr;
  std::string CurThemeID;
  ThemeData* CurThemeData = nullptr;
  std::vector<LevelItem*> LevelItems;
  ui::RectTransform *ViewContent = nullptr, *ScrollViewContent = nullptr;

  void Awake() override;
  void ShowUI() override;
  void OnBackKey() override { OnClickBackBtn(); }

  void ShowLevel(const std::string& id);
  void CloseLevelChose();
  void OnClickLevelCloseBtn();
  void OnClickBackBtn();
  void OnChooseLevel(int level);
  bool IsChooserShown() const;

 private:
  void bind(GameObject& root);
  void UpdateScrollViewPos();
  LevelItem* addCell();
  void startLevel(int level);
};
