#pragma once
#include "engine/ui/LayoutNode.h"

// The chapter list: a back button, one theme row per theme ("Chapters/Viewport/Content/
// Theme1".."ThemeN") and the level chooser pop-up ("LevelPageGroup/LevelPopGroup") with its
// title, range line, close button and grid of level cells ("Levels/Viewport/Content").
ui::layout::Node UIThemeLayout(int themeCount);
