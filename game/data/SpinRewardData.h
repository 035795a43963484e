#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/data/FieldTable.h"

// A prize of the spin wheel.
struct SpinRewardData {
  std::string ID;
  int32_t RewardType = 0;  // 0-3 a prop by GameDefine::ToolType, 4 coins
  int32_t RewardNum = 0;
  int32_t FreeProbability = 0;   // weight on a free spin
  int32_t VideoProbability = 0;  // weight on a video spin
  std::optional<std::array<int, 5>> RewardList;

  static const FieldTable<SpinRewardData>& Fields();
  // [shake, time freeze, hint, take back, coins] holding only this prize.
  std::array<int, 5>& GetRewardList();
};
