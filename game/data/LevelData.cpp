/*
 * Lists the level table's columns, inherited recipe members among them, with the range each number
 * column is held to.
 */
#include "game/data/LevelData.h"

#include "game/data/TableRanges.h"

const FieldTable<LevelData>& LevelData::Fields() {
  // An empty cell is skipped before its range is applied, so the member keeps its default.
  static const FieldTable<LevelData> fields{
      {"ID", &LevelData::ID},
      {"AllTypes", &LevelData::AllTypes, TableRanges::Kinds},
      {"LevelTime", &LevelData::LevelTime, TableRanges::LevelSeconds},
      {"ColorStr", &LevelData::ColorStr},
      {"SizeStr", &LevelData::SizeStr},
      {"SortFlag", &LevelData::SortFlag, TableRanges::Flag},
      {"SameNum", &LevelData::SameNum, TableRanges::KindCount},
      {"MagnetNum", &LevelData::MagnetNum, TableRanges::KindCount},
      {"AddTime", &LevelData::AddTime, TableRanges::ExtraSeconds},
      {"BonusTimeNum", &LevelData::BonusTimeNum, TableRanges::KindCount},
  };
  return fields;
}
