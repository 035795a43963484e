#pragma once
#include "engine/ui/LayoutNode.h"

// The daily challenge calendar: coins, the month with its arrows, the week of day names, a
// grid of day cells (one template cell, "PopGroup/Days/Day00"), the month bar with its three
// boxes, and the selected day's panel (progress and play, or the video unlock, or finished).
ui::layout::Node UIChallengeLayout();
