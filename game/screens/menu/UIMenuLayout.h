#pragma once
#include "engine/ui/LayoutNode.h"

// The home screen: coins and settings on top, the theme logo, the play button, and the
// entries to the store, themes, missions, spin wheel, free coins, daily challenge and rooms.
// One logo per theme, icons "theme_icon_NN".
ui::layout::Node UIMenuLayout(int themeCount);
