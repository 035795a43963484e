// Numbers outside what a column accepts are brought into range and named in the log with
// file, line and column, so a typing slip in a table cannot stall or swamp a level.
#include <gtest/gtest.h>

#include <functional>

#include "game/data/DailyChallengeData.h"
#include "game/data/DataReader.h"
#include "game/data/ItemData.h"
#include "game/data/LevelData.h"
#include "game/data/ShopData.h"
#include "game/data/StarRewardData.h"
#include "tests/support/TestWorld.h"

namespace {

// One bad cell in row 2 (line 3) of a two-row table: the value stored and the log line.
struct BadCell {
  std::string file, column, cell;
  int32_t stored;
  std::function<int32_t(const std::string& table)> read;  // the column of the second record
};

// Hides the record type behind one function signature, so columns of different records fit in the
// same case list. The pointer to member picks the column. If the table does not give two records,
// -12345 is returned, which matches no expected value and avoids reading past the end.
template <class T>
std::function<int32_t(const std::string&)> Column(const std::string& file, int32_t T::*member) {
  return [file, member](const std::string& table) {
    auto records = DataReader::ReadRecords<T>(file, table);
    return records->size() == 2 ? (*records)[1].*member : -12345;
  };
}

TEST(TableRanges, BadCellsAreBroughtIntoRangeAndNamed) {
  // The cases push past one or both ends of a range: AllTypes holds 1 to 200, LevelTime 1 to 3600,
  // ScaleRatio 10 to 1000. Even the largest cell, 2147483647, fits int32_t, so the range check is
  // tested and not a failed parse.
  const std::vector<BadCell> cases = {
      {"LevelData", "AllTypes", "2147483647", 200, Column<LevelData>("LevelData", &LevelData::AllTypes)},
      {"LevelData", "AllTypes", "0", 1, Column<LevelData>("LevelData", &LevelData::AllTypes)},
      {"LevelData", "AllTypes", "-5", 1, Column<LevelData>("LevelData", &LevelData::AllTypes)},
      {"LevelData", "LevelTime", "0", 1, Column<LevelData>("LevelData", &LevelData::LevelTime)},
      {"LevelData", "LevelTime", "99999999", 3600, Column<LevelData>("LevelData", &LevelData::LevelTime)},
      {"LevelData", "MagnetNum", "-1", 0, Column<LevelData>("LevelData", &LevelData::MagnetNum)},
      {"LevelData", "AddTime", "-30", 0, Column<LevelData>("LevelData", &LevelData::AddTime)},
      {"LevelData", "SortFlag", "7", 1, Column<LevelData>("LevelData", &LevelData::SortFlag)},
      {"DailyChallengeData", "AllTypes", "100000", 200, Column<DailyChallengeData>("DailyChallengeData", &DailyChallengeData::AllTypes)},
      {"ItemData", "ScaleRatio", "2147483647", 1000, Column<ItemData>("ItemData", &ItemData::ScaleRatio)},
      {"ItemData", "ScaleRatio", "0", 10, Column<ItemData>("ItemData", &ItemData::ScaleRatio)},
      {"ItemData", "mSize", "9", 3, Column<ItemData>("ItemData", &ItemData::mSize)},
      {"ShopData", "mPrice", "-100", 0, Column<ShopData>("ShopData", &ShopData::mPrice)},
      {"StarRewardData", "Coin", "2000000000", 1000000, Column<StarRewardData>("StarRewardData", &StarRewardData::Coin)},
  };
  for (const BadCell& c : cases) {
    SCOPED_TRACE(c.file + "." + c.column + " = " + c.cell);
    // A fresh capture for each case, so the count of one error concerns this cell alone.
    LogCapture log;
    // For AllTypes and 0 the lines are "*,ID,AllTypes", "*,1," and "*,2,0". The empty cell in the
    // first record must stay silent, which the exact count below also checks.
    std::string table = "*,ID," + c.column + "\n*,1,\n*,2," + c.cell + "\n";
    EXPECT_EQ(c.read(table), c.stored);
    ASSERT_EQ(log.Count(Log::Level::Error), 1);
    EXPECT_TRUE(log.Contains("datafile=" + c.file + " line 3 column " + c.column + ": " + c.cell + " is outside",
                             Log::Level::Error));
    EXPECT_TRUE(log.Contains("using " + std::to_string(c.stored)));
  }
}

TEST(TableRanges, TheShippedEdgesPassQuietly) {
  LogCapture log;
  // The two rows sit on the lower and upper limits themselves, so a comparison that wrongly
  // excluded a limit would log an error here.
  auto levels = DataReader::ReadRecords<LevelData>(
      "LevelData", "*,ID,AllTypes,LevelTime,SortFlag,SameNum,MagnetNum,AddTime,BonusTimeNum\n"
                   "*,1,1,1,0,0,0,0,0\n"
                   "*,2,200,3600,1,200,200,3600,200\n");
  ASSERT_EQ(levels->size(), 2u);
  // The upper limits must also come through unchanged, not just unlogged.
  EXPECT_EQ((*levels)[1].AllTypes, 200);
  EXPECT_EQ((*levels)[1].LevelTime, 3600);
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

}  // namespace
