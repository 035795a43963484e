#pragma once
#include "engine/ui/LayoutNode.h"

// The drag room, new or old variant: two backgrounds ("bg1group", "bg2group"), the pause
// button and title, the column of order boxes sinking toward the bottom line on the left
// (one box, "Strip/Boxes/Box", with its three slots; the room adds the others), the shelf
// area on the right ("Shelf") and the layer a dragged picture rides on ("TopCanvas").
ui::layout::Node UIDragGameLayout(bool isNew);
