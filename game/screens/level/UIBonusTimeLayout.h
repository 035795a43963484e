#pragma once
#include "engine/ui/LayoutNode.h"

// The bonus time overlay: the advert break's loading panel, the clear-all wand's pop-up, the
// booster wand, the bonus and victory banners, and the point the wand flies to.
ui::layout::Node UIBonusTimeLayout();
