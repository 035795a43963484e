#pragma once
#include "game/data/BoxReward.h"

// A reward candidate of the extra gift box.
struct ExtraRewardData : BoxReward<ExtraRewardData> {};
