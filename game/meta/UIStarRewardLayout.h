#pragma once
#include "engine/ui/LayoutNode.h"

// The star box after a won level: the box preview, the star bar that fills with the level's
// stars, the box's five reward cells with collect and collect-twice buttons, and home and
// next level.
ui::layout::Node UIStarRewardLayout();
