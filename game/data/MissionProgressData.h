#pragma once
#include "game/data/RewardAmounts.h"
#include "game/data/TableRanges.h"

// A step of the missions progress bar: the reward box opened at `Target` claimed phases.
struct MissionProgressData : RewardAmounts {
  int32_t Target = 0;

  static const FieldTable<MissionProgressData>& Fields() {
    static const FieldTable<MissionProgressData> fields = [] {
      FieldTable<MissionProgressData> f;
      AddFields(f);
      f.push_back({"Target", &MissionProgressData::Target, TableRanges::Amount});
      return f;
    }();
    return fields;
  }

  RewardArray& GetRewardList() { return FixedRewardList(); }
};
