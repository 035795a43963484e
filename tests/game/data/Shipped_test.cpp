// The tables the game ships load whole: every table is there, has rows, names every column
// its records read, and nothing in them is logged as wrong.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/Files.h"
#include "game/core/Links.h"
#include "game/data/DataManager.h"
#include "game/data/DataReader.h"
#include "tests/game/data/TableFiles.h"

namespace {

using ShippedTables = TableFiles;

// The header row of a shipped table: its cells after the leading "*".
std::vector<std::string> Header(const std::string& table) {
  auto file = Files::FindAsset("Data/" + table + ".csv");
  // An empty result makes the caller's ASSERT name the table that has no file.
  if (!file) return {};
  std::ifstream in(*file);
  std::string line;
  // Lines before the first one that starts with "*," are skipped.
  while (std::getline(in, line))
    if (line.rfind("*,", 0) == 0) break;
  std::vector<std::string> cells;
  // Dropping the two marker characters turns "*,ID,Coin" into the cells ID and Coin.
  std::stringstream row(line.substr(2));
  for (std::string cell; std::getline(row, cell, ',');) {
    // With Windows line ends the last cell would keep a "\r" and never match its field name.
    if (!cell.empty() && cell.back() == '\r') cell.pop_back();
    cells.push_back(cell);
  }
  return cells;
}

// Takes the names from T::Fields(), so a field added to a record is checked against the shipped
// header without a change here.
template <class T>
std::vector<std::string> FieldNames() {
  std::vector<std::string> names;
  for (const auto& field : T::Fields()) names.push_back(field.name);
  return names;
}

TEST_F(ShippedTables, EveryTableLoadsWithItsColumnsAndNoComplaint) {
  for (bool tapStyle : {true, false}) {
    SCOPED_TRACE(tapStyle ? "tap style" : "drag style");
    // Unloading comes before the switch of style, or the second pass would be given the level list
    // of the first.
    DataManager::Unload();
    Links::IsClickEnterFlag.Set([tapStyle] { return tapStyle; });
    struct Table {
      const char* name;
      // A function rather than a number, so the list is fetched inside the trace that names its
      // table.
      std::function<size_t()> rows;
      std::vector<std::string> fields;
    };
    // A null list counts as 0 rows, so a missing table fails the check instead of crashing the
    // test.
    auto count = [](auto* list) { return list ? list->size() : 0; };
    const Table tables[] = {
        {"ItemData", [&] { return count(DataManager::GetItemDataList()); }, FieldNames<ItemData>()},
        {tapStyle ? "LevelData" : "LevelOldData", [&] { return count(DataManager::GetLevelDataList()); },
         FieldNames<LevelData>()},
        {"StarRewardData", [&] { return count(DataManager::GetStarRewardDataList()); }, FieldNames<StarRewardData>()},
        {"ExtraRewardData", [&] { return count(DataManager::GetExtraRewardDataList()); }, FieldNames<ExtraRewardData>()},
        {"ShopData", [&] { return count(DataManager::GetShopDataList()); }, FieldNames<ShopData>()},
        {"ThemeData", [&] { return count(DataManager::GetThemeDataList()); }, FieldNames<ThemeData>()},
        {"MissionData", [&] { return count(DataManager::GetMissionDataList()); }, FieldNames<MissionData>()},
        {"FreeCoinsRewardData", [&] { return count(DataManager::GetFreeCoinsRewardDataList()); },
         FieldNames<FreeCoinsRewardData>()},
        {"SpinRewardData", [&] { return count(DataManager::GetSpinRewardDataList()); }, FieldNames<SpinRewardData>()},
        {"MissionProgressData", [&] { return count(DataManager::GetMissionProgressDataList()); },
         FieldNames<MissionProgressData>()},
        {"DailyChallengeData", [&] { return count(DataManager::GetDailyChallengeDataList()); },
         FieldNames<DailyChallengeData>()},
        {"MonthRewardData", [&] { return count(DataManager::GetMonthRewardDataList()); }, FieldNames<MonthRewardData>()},
    };
    for (const Table& t : tables) {
      SCOPED_TRACE(t.name);
      EXPECT_GT(t.rows(), 0u);
      std::vector<std::string> header = Header(t.name);
      // ASSERT leaves the whole test, so the tables after this one and a remaining style go
      // unchecked once it fails.
      ASSERT_FALSE(header.empty()) << "no header row";
      for (const std::string& field : t.fields)
        EXPECT_NE(std::find(header.begin(), header.end(), field), header.end()) << "no column " << field;
    }
    // Checked after the loop because the rows calls are what fetch the lists. The log belongs to
    // the fixture and is not cleared between styles, so the second pass also covers entries from
    // the first.
    EXPECT_EQ(log.Count(Log::Level::Warning), 0) << "the shipped tables log no warning";
    EXPECT_EQ(log.Count(Log::Level::Error), 0) << "the shipped tables log no error";
  }
}

}  // namespace
