#pragma once
#include "engine/ui/LayoutNode.h"

// The quit dialog: "PopGroup" with the question, ExitBtn and CancleBtn.
ui::layout::Node UIExitLayout();
