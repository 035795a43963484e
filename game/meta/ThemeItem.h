#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

struct ThemeData;
class GameObject;
namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui

// One theme row of the chapter list and of the theme pop-up: the name, the theme's kinds,
// its lock or the level it opens at, and whether it is the selected (or current) theme.
class ThemeItem : public Component {
 public:
  using ThemeHandler = std::function<void(const std::string& id)>;

  ui::Text *TitleLabel = nullptr, *InfoLabel = nullptr;
  GameObject* ClickBtn = nullptr;
  std::vector<ui::Image*> ItemList;
  ThemeData* CurThemeData = nullptr;
  ui::CanvasGroup *LockGroup = nullptr, *SelectGroup = nullptr;
  std::string selectId;
  ThemeHandler ClickBackFun, UnlockBackFun;

  // Finds the row's parts under its element and binds its click.
  void Bind();

  // Pop-up row: locked themes show the level that opens them; the selected one its mark.
  void InitInfo(ThemeData& theme, const std::string& selectedId, ThemeHandler click, ThemeHandler unlock);
  // Chapter row: locked themes show the level to complete; the chapter in play its mark.
  void InitLevelInfo(ThemeData& theme, ThemeHandler click, ThemeHandler unlock);
  void UpdateSelect(const std::string& id);
  void UpdateLevelSelect(int level);
  void OnClick();

  bool IsLocked() const;

 private:
  void initCommon(ThemeData& theme, ThemeHandler click, ThemeHandler unlock);
  void showLock(const std::string& key, const std::string& text);
};
