#pragma once
#include "engine/ui/LayoutNode.h"

// The spin wheel: eight prize sectors on a wheel under a pointer, the free spin button, the
// video spin buttons, and the rest with its countdown.
ui::layout::Node UISpinLayout();
