#pragma once
#include "game/data/BoxReward.h"

// The reward of a star box.
struct StarRewardData : BoxReward<StarRewardData> {};
