#pragma once
#include "engine/ui/LayoutNode.h"

// The store: coins on top, the items and props tabs, the item grid (one cell per store
// record, `cells` of them) or the four props with their buy buttons, and at the bottom the
// random unlock and the 50-coin video.
ui::layout::Node UIStoreLayout(int cells);
