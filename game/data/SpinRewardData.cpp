#include "game/data/SpinRewardData.h"

const FieldTable<SpinRewardData>& SpinRewardData::Fields() {
  static const FieldTable<SpinRewardData> fields{
      {"ID", &SpinRewardData::ID},
      {"RewardType", &SpinRewardData::RewardType},
      {"RewardNum", &SpinRewardData::RewardNum},
      {"FreeProbability", &SpinRewardData::FreeProbability},
      {"VideoProbability", &SpinRewardData::VideoProbability},
  };
  return fields;
}

std::array<int, 5>& SpinRewardData::GetRewardList() {
  if (!RewardList) {
    RewardList = std::array<int, 5>{};
    if (RewardType == 4) (*RewardList)[4] = RewardNum;
    else if (RewardType >= 0 && RewardType <= 3) (*RewardList)[3 - RewardType] = RewardNum;
  }
  return *RewardList;
}
