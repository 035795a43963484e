/*
 * Binds the columns of a wheel prize and expands its type and number into a five-slot reward
 * array, built on the first call and kept.
 */
#include "game/data/SpinRewardData.h"

#include "game/data/TableRanges.h"

const FieldTable<SpinRewardData>& SpinRewardData::Fields() {
  static const FieldTable<SpinRewardData> fields{
      {"ID", &SpinRewardData::ID},
      {"RewardType", &SpinRewardData::RewardType},
      {"RewardNum", &SpinRewardData::RewardNum, TableRanges::Amount},
      {"FreeProbability", &SpinRewardData::FreeProbability, TableRanges::Amount},
      {"VideoProbability", &SpinRewardData::VideoProbability, TableRanges::Amount},
  };
  return fields;
}

std::array<int, 5>& SpinRewardData::GetRewardList() {
  if (!RewardList) {
    RewardList = std::array<int, 5>{};
    // Props are stored in reverse: type 0 goes to slot 3 and type 3 to slot 0. Any type outside 0
    // to 4 leaves all five slots at 0.
    if (RewardType == 4) (*RewardList)[4] = RewardNum;
    else if (RewardType >= 0 && RewardType <= 3) (*RewardList)[3 - RewardType] = RewardNum;
  }
  return *RewardList;
}
