#pragma once
#include "engine/ui/LayoutNode.h"

// The missions screen: coins on top, the mission-progress bar with its box, a scrolling list
// of mission rows (one template row, "View/Viewport/ViewContent/Mission00"), and a close
// button.
ui::layout::Node UIMissionLayout();
