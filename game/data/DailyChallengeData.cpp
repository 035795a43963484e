/*
 * Maps the daily challenge table's columns to a record and derives its item list, star target and
 * kinds per slot.
 */
#include "game/data/DailyChallengeData.h"

#include "game/data/TableRanges.h"

// Each entry ties a column name to a member; some also carry a range from TableRanges.
const FieldTable<DailyChallengeData>& DailyChallengeData::Fields() {
  static const FieldTable<DailyChallengeData> fields{
      {"ID", &DailyChallengeData::ID},
      {"GameType", &DailyChallengeData::GameType},
      {"StarTarget", &DailyChallengeData::StarTarget, TableRanges::Amount},
      {"ObjectID", &DailyChallengeData::ObjectID},
      {"MaxType", &DailyChallengeData::MaxType, TableRanges::KindCount},
      {"AllTypes", &DailyChallengeData::AllTypes, TableRanges::Kinds},
      {"LevelTime", &DailyChallengeData::LevelTime, TableRanges::LevelSeconds},
      {"ColorStr", &DailyChallengeData::ColorStr},
      {"SizeStr", &DailyChallengeData::SizeStr},
      {"SortFlag", &DailyChallengeData::SortFlag, TableRanges::Flag},
      {"SameNum", &DailyChallengeData::SameNum, TableRanges::KindCount},
  };
  return fields;
}

// Splits ObjectID once and keeps the result in the record.
const std::vector<std::string>& DailyChallengeData::GetItems() {
  if (!Items) Items = TextParse::SplitList(ObjectID);
  return *Items;
}

int DailyChallengeData::GetStarTarget() const { return ScaledForWorstTier(StarTarget, 36); }

// The first slots take the remainder, so the shares add up to the total: 10 kinds over 4 slots
// give 3, 3, 2, 2.
int DailyChallengeData::GetOneTypeNum(int index, int count) const {
  if (count <= 0) return 0;
  int total = GetAllTypes();
  return total / count + (index < total % count ? 1 : 0);
}
