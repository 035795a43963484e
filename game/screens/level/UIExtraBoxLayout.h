#pragma once
#include "engine/ui/LayoutNode.h"

// The extra gift box pop-up ("PopGroup"): the box's 3D preview "BoxImage" with its sparkle
// "BoxIdleFx", the reward row "RewardGroup/Reward0".."Reward4" (shake, time freeze, hint,
// take back, coins; each "Glow", "Icon", "Num"), the open-by-video buttons
// "OpenBoxBtnGroup/OpenBoxVideoGroup/OpenCollectBtn" and ".../VideoNoGroup/VideoNoBtn",
// "ClaimGroup/ClaimBtn" and "NoThankGroup/NoThankBtn".
ui::layout::Node UIExtraBoxLayout();
