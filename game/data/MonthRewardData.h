#pragma once
#include "game/data/BoxReward.h"

// A month box reward candidate (table "MonthRewardData").
struct MonthRewardData : BoxReward<MonthRewardData> {
  int32_t BoxIndex = 0;  // the month box (0, 1, 2) the candidate belongs to

  static void AddOwnFields(FieldTable<MonthRewardData>& fields) {
    fields.push_back({"BoxIndex", &MonthRewardData::BoxIndex});
  }
};
