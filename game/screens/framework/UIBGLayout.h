#pragma once
#include "engine/ui/LayoutNode.h"

// The theme backgrounds: one stretched "BG<i>" group per theme with its "Picture", the
// extras ("SpaceFx", "NightFx", "Crab", "Flowers/Flower<i>" and "Blossom<i>") and the
// "Bottom" strip over the banner area.
ui::layout::Node UIBGLayout(int themeCount);
