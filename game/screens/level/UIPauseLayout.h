#pragma once
#include "engine/ui/LayoutNode.h"

// The pause screen: the level's title, continue, restart, home and the theme picker.
ui::layout::Node UIPauseLayout();
