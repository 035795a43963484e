#pragma once
#include "game/data/BoxReward.h"

// The reward of a free-coins video step.
struct FreeCoinsRewardData : BoxReward<FreeCoinsRewardData> {};
