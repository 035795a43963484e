#pragma once
#include "engine/ui/LayoutNode.h"

// The row of five reward cells every box-opening screen shows, named "Cell0".."Cell4" in
// the reward list's order: shake, time freeze, hint, take back, coins. Each cell has an
// "Icon" and a "Num" label.
ui::layout::Node RewardCells(const char* name);
