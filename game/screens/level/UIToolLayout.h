#pragma once
#include "engine/ui/LayoutNode.h"

// The coin top-up dialog: the reward, the video button (or its not-ready variant) and the
// player's coins.
ui::layout::Node UIToolLayout();
