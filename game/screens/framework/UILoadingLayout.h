#pragma once
#include "engine/ui/LayoutNode.h"

// The loading screen: sky, logo and the bar with its "Bar/Fill".
ui::layout::Node UILoadingLayout();
