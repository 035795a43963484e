/*
 * Binds column names to mission members and turns the "#"-joined cells into per-phase values. Each
 * getter splits its cell on the first call and keeps the result in an optional member, so a raw
 * string changed after that no longer has an effect.
 */
#include "game/data/MissionData.h"

#include <algorithm>

#include "game/data/StrDictionary.h"

const FieldTable<MissionData>& MissionData::Fields() {
  static const FieldTable<MissionData> fields{
      {"ID", &MissionData::ID},
      {"Titile", &MissionData::Titile},
      {"TypeNum", &MissionData::TypeNum},
      {"TargetType", &MissionData::TargetType},
      {"PhaseNum", &MissionData::PhaseNum},
      {"TargetNum", &MissionData::TargetNum},
      {"RewardType", &MissionData::RewardType},
      {"RewardNum", &MissionData::RewardNum},
      {"Description", &MissionData::Description},
  };
  return fields;
}

std::string MissionData::GetTitle(int index) {
  if (!mTitle) mTitle = TextParse::SplitList(Titile);
  // An empty list must leave here: std::clamp needs its upper bound, size - 1, to be no lower than
  // 0.
  if (mTitle->empty()) return {};
  const std::string& key = (*mTitle)[std::clamp(index, 0, int(mTitle->size()) - 1)];
  return StrDictionary::GetDictionaryString(key, key);
}

// An empty cell gives an empty vector, so check the size before indexing.
const std::vector<int>& MissionData::GetTarget() {
  if (!mTarget) mTarget = TextParse::ParseIntList(TargetNum, "TargetNum of mission " + std::to_string(ID));
  return *mTarget;
}

int MissionData::GetRewardValue(int index) {
  if (!mRewardValue) mRewardValue = TextParse::ParseIntList(RewardNum, "RewardNum of mission " + std::to_string(ID));
  if (mRewardValue->empty()) return 0;
  return (*mRewardValue)[std::clamp(index, 0, int(mRewardValue->size()) - 1)];
}
