#pragma once
#include "engine/ui/LayoutNode.h"

// The result screen: the win panel (title, coins, collect and x5 buttons, next-theme bar)
// and the fail panel (cause, progress, stars, revive, restart and home).
ui::layout::Node UIResultLayout();
