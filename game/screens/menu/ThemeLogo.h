#pragma once
#include <string>

#include "engine/core/Component.h"

struct ThemeData;
namespace ui {
class CanvasGroup;
class Text;
}  // namespace ui

// One logo of the menu's theme strip: the theme's name and the player's level; shown only
// while its theme is the current one.
class ThemeLogo : public Component {
 public:
  ui::CanvasGroup* CurGroup = nullptr;
  ui::Text* NameLabel = nullptr;
  ui::Text* LevelLabel = nullptr;
  std::string curID;

  void InitInfo(const ThemeData& theme);
  void UpdateSelect(const std::string& id);
};
