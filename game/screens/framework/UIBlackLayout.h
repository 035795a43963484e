#pragma once
#include "engine/ui/LayoutNode.h"

// The black transition: a "Panel" row of kBlackStrips full-height "Strip<i>" columns.
constexpr int kBlackStrips = 8;
ui::layout::Node UIBlackLayout();
