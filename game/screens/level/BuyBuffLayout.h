#pragma once
#include "engine/ui/LayoutNode.h"

// The booster purchase pop-up: the booster, the player's coins, the price button and the
// video-for-coins offer.
ui::layout::Node BuyBuffLayout();
