#pragma once
#include "engine/ui/LayoutNode.h"

// The rating prompt: "Group1" asks whether the player likes the game (YeahBtn, NotReallyBtn,
// CloseBtn), "Group2" asks for a rating (SumbitBtn, SubCloseBtn), "Group3" thanks (OkBtn).
ui::layout::Node UIRateLayout();
