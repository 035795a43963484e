#pragma once
#include "engine/ui/LayoutNode.h"

// The tap room: the pause button and title on top, the strip of order boxes scrolling left
// across the counter (one box, "Strip/Boxes/Box"; the room adds the others), the loss line on
// the left, and the shelf area ("Shelf") the shelf template fills.
ui::layout::Node UIClickGameLayout();
