#pragma once
#include "engine/ui/LayoutNode.h"

// The star-target challenge's start pop-up: the stars to collect and the play button.
ui::layout::Node UIChaStartLayout();
