// The choice of a level's object kinds: packages by level, look-alike limits, size patterns,
// short pools, and whether every shipped level can be filled on a fresh install.
#include <gtest/gtest.h>

#include <regex>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/LevelState.h"
#include "game/flow/GameManager.h"
#include "game/data/DataManager.h"
#include "game/data/ItemData.h"
#include "game/data/LevelData.h"
#include "game/field/ItemManager.h"
#include "game/platform/GameSettingManager.h"
#include "tests/game/field/FieldFixture.h"

namespace {

// From level 21 on the package is (level - 21) / 10 % 6 + 1, in whole numbers. Level 80 gives 5 +
// 1 = 6, level 81 gives 6 % 6 + 1 = 1, and level 141 gives 12 % 6 + 1 = 1. Levels up to 20 have no
// package of their own and give -2.
TEST(SelectionPackage, TenLevelsPerPackageFromLevelTwentyOneOverSixPackages) {
  const std::pair<int, int> cases[] = {{1, -2}, {20, -2}, {21, 1}, {30, 1}, {31, 2}, {71, 6}, {80, 6}, {81, 1}, {141, 1}};
  for (auto [level, package] : cases) EXPECT_EQ(ItemManager::PackageNumber(level), package) << level;
}

// An ItemManager alone, with hand-made kinds and level records.
class SelectionTest : public WorldTest {
 protected:
  // The manager reads its limits through a pointer to the fixture's own `level`, so a test changes
  // them just by writing to that record.
  void SetUp() override {
    WorldTest::SetUp();
    field = GameObject::Create("field")->AddComponent<ItemManager>();
    field->CurLevelData = &level;
  }
  // Makes a kind with an ID and, if given, the ID of its look-alike. The manager keeps pointers to
  // the kinds it takes, so a test must hold them in variables that last as long as it reads the
  // choice.
  ItemData Kind(const std::string& id, const std::string& sameId = "") {
    ItemData k;
    k.ID = id;
    k.mSameID = sameId;
    return k;
  }
  std::vector<std::string> Chosen() const {
    std::vector<std::string> ids;
    for (ItemData* k : field->SelectItems) ids.push_back(k->ID);
    return ids;
  }
  ItemManager* field = nullptr;
  LevelData level;
};

TEST_F(SelectionTest, LookAlikesAreAdmittedUpToTheLevelsLimit) {
  // `x` and `y` name each other as look-alikes, while `plain` has no partner and is never limited
  // by SameNum.
  ItemData plain = Kind("p"), x = Kind("x", "y"), y = Kind("y", "x");
  level.SameNum = 0;
  EXPECT_TRUE(field->CheckSameAdd(&x));
  EXPECT_FALSE(field->CheckSameAdd(&y)) << "SameNum 0 refuses the partner";
  EXPECT_TRUE(field->CheckSameAdd(&plain));
  EXPECT_TRUE(field->CheckSameAdd(&plain)) << "no duplicate check";
  EXPECT_EQ(Chosen(), (std::vector<std::string>{"x", "p", "p"}));

  // The state of a choice is spread over these three lists. They are cleared together, as an ID
  // left in one of them would still count in the second half.
  field->SelectItems.clear();
  field->SameIdList.clear();
  field->MatchSameIdList.clear();
  level.SameNum = 1;
  EXPECT_TRUE(field->CheckSameAdd(&x));
  EXPECT_TRUE(field->CheckSameAdd(&y)) << "one partner allowed";
  EXPECT_FALSE(field->CheckSameAdd(&y)) << "a second is refused";
  EXPECT_EQ(Chosen(), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(field->MatchSameIdList, std::vector<std::string>{"y"});
}

TEST_F(SelectionTest, TheSizePatternRepeats) {
  level.SizeStr = "2#3";
  // The numbers between the # signs are used in turn and start again when they run out; a shorter
  // request just takes the first ones.
  EXPECT_EQ(field->GetSizeList(5), (std::vector<int>{2, 3, 2, 3, 2}));
  EXPECT_EQ(field->GetSizeList(1), std::vector<int>{2});
}

class ShippedSelectionTest : public FieldTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ShippedSelectionTest, AShortPoolSpawnsWhatThereIsAndWarns) {
  // Wiped before the field is built, so that the pool holds only what a new player has.
  PlayerPrefs::DeleteAll();
  BuildField(GetParam());
  GameSettingManager::Instance()->TestTypeNum = 95;
  GameManager::Instance()->CreateLevel(2, false);
  Step(3);
  ItemManager* field = ItemManager::Instance();
  int chosen = int(field->SelectItems.size());
  // The test means something only while the pool is smaller than the 95 kinds asked for, so it
  // stops here if that changes.
  ASSERT_LT(chosen, 95);
  EXPECT_TRUE(log.Contains("95>" + std::to_string(chosen), Log::Level::Warning));
  // Three objects come for each kind actually chosen, not for each kind asked for.
  EXPECT_EQ(int(field->EnableList.size()), 3 * chosen);
}

TEST_P(ShippedSelectionTest, EveryShippedLevelCanBeFilledOnAFreshInstall) {
  PlayerPrefs::DeleteAll();
  BuildField(GetParam());
  ItemManager* field = ItemManager::Instance();
  std::vector<LevelData>& levels = *DataManager::GetLevelDataList();
  EXPECT_EQ(DataManager::LevelTableName(), GetParam() ? "LevelData" : "LevelOldData");
  for (size_t row = 1; row < levels.size(); ++row) {  // level 1 is the tutorial's fixed layout
    LevelData& record = levels[row];
    // Rows count from 0 and levels from 1. The level, the record and the number of kinds are set
    // by hand because the choice is run directly, without CreateLevel.
    LevelState::Current().CurLevel = int(row) + 1;
    field->CurLevelData = &record;
    field->CurItemsNum = record.GetAllTypes();
    int fewest = record.GetAllTypes();
    for (int attempt = 0; attempt < 3; ++attempt) {  // the choice is random
      field->SelectAndOrderItems();
      // Keeps the worst of the three tries, so one short choice is enough to fail the level.
      fewest = std::min(fewest, int(field->SelectItems.size()));
    }
    EXPECT_GE(fewest, record.GetAllTypes()) << DataManager::LevelTableName() << " level " << row + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(BothStyles, ShippedSelectionTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Tap" : "Drag"; });

}  // namespace
