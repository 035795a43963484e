#pragma once
#include "engine/ui/LayoutNode.h"

// The banner strip: "bannerBg" along the bottom edge, sized by the screen to the banner.
ui::layout::Node UIBannerLayout();
