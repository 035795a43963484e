#pragma once
#include "engine/ui/LayoutNode.h"

// The theme pop-up: a panel ("PopGroup") listing one theme row per theme
// ("PopGroup/List/Viewport/Content/Theme1".."ThemeN") with a close button, and the
// video-unlock page ("VideoPageGroup/VideoPopGroup") with one picture per theme
// ("Pictures/Theme1"..), the line naming the level that opens it and the video buttons.
ui::layout::Node UIPopThemeLayout(int themeCount);
