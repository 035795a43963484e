#pragma once
#include "engine/ui/LayoutNode.h"

// The lesson overlay: the dimming spotlight over the whole screen, the arrow from the object
// to the box, the pointing hand in its two poses, and the text bubble. Nothing in it takes
// the pointer: the lesson decides what a touch may reach.
ui::layout::Node UItoturialLayout();
