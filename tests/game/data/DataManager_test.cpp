/*
 * Writes small table files and asks DataManager for them, to fix when a table is read, which file
 * is chosen and what clearing does. Rows are served in two forms, a keyed map and a list, and
 * these are filled and cleared separately. ClearAllList empties the lists, while Unload also
 * forgets the choice of level table.
 */
#include "game/data/DataManager.h"

#include <gtest/gtest.h>

#include "game/core/Links.h"
#include "tests/game/data/TableFiles.h"

namespace {

using Catalogue = TableFiles;

TEST_F(Catalogue, LevelTableFollowsThePlayStyleOncePerRun) {
  // The two files differ in row count, so the size alone tells which one was read.
  Write("LevelData", "*,ID,AllTypes\n*,1,4\n*,2,6\n");
  Write("LevelOldData", "*,ID,AllTypes\n*,1,3\n");
  Links::IsClickEnterFlag.Set([] { return false; });
  ASSERT_NE(DataManager::GetLevelDataList(), nullptr);
  EXPECT_EQ(DataManager::GetLevelDataList()->size(), 1u);
  EXPECT_EQ(DataManager::LevelTableName(), "LevelOldData");

  // The changed flag has no effect yet: clearing drops the rows but not the choice of table.
  Links::IsClickEnterFlag.Set([] { return true; });
  DataManager::ClearAllList();
  EXPECT_EQ(DataManager::GetLevelDataList()->size(), 1u);  // still the table first chosen
  EXPECT_EQ(DataManager::GetLevelDataById("1")->AllTypes, 3);

  // After unloading, the next request asks the flag again and reads the two rows of LevelData.
  DataManager::Unload();
  EXPECT_EQ(DataManager::GetLevelDataList()->size(), 2u);
}

TEST_F(Catalogue, MapAndListHoldSeparateRecords) {
  Write("ThemeData", "*,ID,ResID\n*,1,4#5\n*,2,6\n");
  DataManager::InitData();
  ThemeData* fromMap = DataManager::GetThemeDataById("1");
  ASSERT_NE(fromMap, nullptr);
  ThemeData& fromList = DataManager::GetThemeDataList()->front();
  EXPECT_NE(fromMap, &fromList);
  EXPECT_EQ(fromMap->ResID, fromList.ResID);
  // Fills the cached list in the map's record alone. A change made to one copy of a row is not
  // seen through the other.
  fromMap->GetResList();
  EXPECT_FALSE(fromList.ResList.has_value());  // caches fill separately
  EXPECT_EQ(DataManager::GetThemeDataById("3"), nullptr);
}

TEST_F(Catalogue, MissionsAreKeyedByNumber) {
  Write("MissionData", "*,ID,TypeNum\n*,1,4\n*,12,3\n");
  // The key is the number 12, not the text "12".
  ASSERT_NE(DataManager::GetMissionDataById(12), nullptr);
  EXPECT_EQ(DataManager::GetMissionDataById(12)->TypeNum, 3);
  EXPECT_EQ(DataManager::GetMissionDataById(2), nullptr);
}

TEST_F(Catalogue, MissingTableIsRetriedOnEveryRequest) {
  Remove("ShopData");
  Write("ShopData", "");  // an empty file counts as a table without rows
  EXPECT_EQ(DataManager::GetShopDataById("1"), nullptr);
  EXPECT_TRUE(DataManager::GetShopDataList()->empty());
  // Nothing is cleared in between. An empty result is not taken as loaded, so the next request
  // reads the file again and finds the new row.
  Write("ShopData", "*,ID,ResID,mPrice\n*,1,40,300\n");
  ASSERT_NE(DataManager::GetShopDataById("1"), nullptr);
  EXPECT_EQ(DataManager::GetShopDataById("1")->mPrice, 300);
  EXPECT_EQ(DataManager::GetShopDataList()->size(), 1u);
}

TEST_F(Catalogue, ClearAllListKeepsTheMaps) {
  Write("SpinRewardData", "*,ID,RewardType,RewardNum\n*,1,4,50\n");
  DataManager::InitData();
  SpinRewardData* prize = DataManager::GetSpinRewardDataById("1");
  std::vector<SpinRewardData>* list = DataManager::GetSpinRewardDataList();
  ASSERT_NE(list, nullptr);
  DataManager::ClearAllList();
  // Pointers into the map stay valid across ClearAllList, so callers may hold on to a record taken
  // by ID.
  EXPECT_EQ(DataManager::GetSpinRewardDataById("1"), prize);
  EXPECT_TRUE(list->empty());  // a kept list is emptied, never freed
  // The request refills the same vector, so a pointer to the list stays good, but references to
  // its rows do not outlive the clearing.
  EXPECT_EQ(DataManager::GetSpinRewardDataList(), list);
  EXPECT_EQ(list->size(), 1u);
}

TEST_F(Catalogue, LocalizationLookups) {
  Write("LocalizationData", "*,KEY,English,Japanese\n*,100004,Start,\xE3\x82\xB9\xE3\x82\xBF\xE3\x83\xBC\xE3\x83\x88\n");
  EXPECT_EQ(DataManager::GetLocalizationData(""), nullptr);
  EXPECT_EQ(DataManager::GetLocalizationData("999999"), nullptr);
  // Rows of this table are found by their KEY column, where the other tables here use ID.
  ASSERT_NE(DataManager::GetLocalizationData("100004"), nullptr);
  EXPECT_EQ(DataManager::GetLocalizationData("100004")->English, "Start");
}

}  // namespace
