#pragma once
#include "engine/ui/LayoutNode.h"

// The level start screen: the panel with the level's facts, the three booster slots and
// Play, and the magnet lesson over it.
ui::layout::Node UILevelStartLayout();
