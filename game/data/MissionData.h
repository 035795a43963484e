#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/FieldTable.h"

// A mission of several phases, each with a target and a coin reward.
struct MissionData {
  int32_t ID = 0;
  std::string Titile;  // "#"-joined localization keys, one per phase
  std::optional<std::vector<std::string>> mTitle;
  int32_t TypeNum = 0;      // GameDefine::MissionType
  int32_t TargetType = 0;  // sub-target; -1 any (an empty cell reads as 0)
  int32_t PhaseNum = 0;
  std::string TargetNum;  // "#"-joined per-phase targets
  std::optional<std::vector<int>> mTarget;
  int32_t RewardType = 0;
  std::string RewardNum;  // "#"-joined per-phase rewards
  std::optional<std::vector<int>> mRewardValue;
  std::string Description;  // localization key

  static const FieldTable<MissionData>& Fields();

  // The localized title of phase `index` (the last phase's past the end).
  std::string GetTitle(int index);
  const std::vector<int>& GetTarget();
  // Reward of phase `index`, clamped to the last phase; 0 when there are none.
  int GetRewardValue(int index);
};
