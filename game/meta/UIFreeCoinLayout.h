#pragma once
#include "engine/ui/LayoutNode.h"

// The free-coin ladder: coins on top, the five-step bar with its marker and the box at its
// end, the video button, and the finished state with the countdown to midnight.
ui::layout::Node UIFreeCoinLayout();
