#include "game/data/LevelData.h"

const FieldTable<LevelData>& LevelData::Fields() {
  static const FieldTable<LevelData> fields{
      {"ID", &LevelData::ID},
      {"AllTypes", &LevelData::AllTypes},
      {"LevelTime", &LevelData::LevelTime},
      {"ColorStr", &LevelData::ColorStr},
      {"SizeStr", &LevelData::SizeStr},
      {"SortFlag", &LevelData::SortFlag},
      {"SameNum", &LevelData::SameNum},
      {"MagnetNum", &LevelData::MagnetNum},
      {"AddTime", &LevelData::AddTime},
      {"BonusTimeNum", &LevelData::BonusTimeNum},
  };
  return fields;
}
