#pragma once
#include "engine/ui/LayoutNode.h"

// The small pop-up over a level that sells one prop: its icon and use, the coins the player
// has, a buy button at 100 coins and a video button (or its greyed stand-in).
ui::layout::Node UIPopStoreLayout();
