#pragma once
#include "engine/ui/LayoutNode.h"

// The shared reward screen: rays and the box preview above, the five reward cells, and the
// collect and collect-twice-by-video buttons below.
ui::layout::Node UIRewardLayout();

// The collect buttons of a box-opening screen: "CollectBtn", and "Double/DoubleVideoGroup/
// DoubleCollectBtn" beside its greyed "Double/DoubleVideoNoGroup/DoubleVideoNoBtn".
ui::layout::Node CollectButtons(const char* name);
