/*
 * Reads small in-memory tables into single records and checks what the getters make of the raw
 * cells: lists split at "#", defaults for absent columns, scales, caps and reward slots. Most
 * tests hand a header and a row to One, which sends them through DataReader; the others fill a
 * record's fields directly. The fixture sets both Links hooks and the random seed before each test
 * and restores the hooks afterwards, so a test may replace a hook without affecting the next one.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/core/GameDefine.h"
#include "game/core/Links.h"
#include "game/data/DataReader.h"
#include "game/data/DataManager.h"
#include "tests/game/data/TableFiles.h"

namespace {

using Records = TableFiles;

// Puts the marker cell "*" in front of both lines, so callers write only the real columns. When no
// record comes back, the count check fails and a default T is returned, because front() on an
// empty list is undefined.
template <class T>
T One(const std::string& header, const std::string& row) {
  auto list = DataReader::ReadRecords<T>("Test", "*," + header + "\n*," + row + "\n");
  EXPECT_EQ(list->size(), 1u);
  return list->empty() ? T{} : list->front();
}

TEST_F(Records, ItemDefaultsAndPoses) {
  // Positions and angles are stored in hundredths: 10#-20#300 becomes 0.1, -0.2, 3 and 9000
  // becomes 90 degrees. The empty UIPosStr gives a zero vector, and a UIScaleRatio of 0 gives
  // scale 1.
  auto item = One<ItemData>("ID,PosStr,RotStr,ScaleRatio,mSize,UIPosStr,UIScaleRatio,mThemeID",
                            "7,10#-20#300,9000#0#-4500,80,1,,0,");
  // These three columns are absent from the header, so the record keeps its own defaults.
  EXPECT_EQ(item.mMinLevel, -1);
  EXPECT_EQ(item.mMaxLevel, -1);
  EXPECT_EQ(item.mItemPackage, -1);
  EXPECT_EQ(item.mThemeID, "");
  EXPECT_EQ(item.GetPos(), glm::vec3(0.1f, -0.2f, 3.f));
  EXPECT_EQ(item.GetRot(), glm::vec3(90.f, 0.f, -45.f));
  EXPECT_EQ(item.GetUIPos(), glm::vec3(0.f));
  EXPECT_FLOAT_EQ(item.GetUIScale(), 1.f);

  item.PosStr = "0#0#0";  // parsed once: the cache wins
  EXPECT_EQ(item.GetPos(), glm::vec3(0.1f, -0.2f, 3.f));
}

TEST_F(Records, ItemScalesFollowThePlayStyle) {
  struct Case {
    bool click;
    int size;
    float scale, select;
  };
  // ScaleRatio 200 is a factor of 2, multiplied by one that depends on style and size: a tap-style
  // item of size 1 gives 2.2, or 2.6 when selected.
  for (Case c : {Case{true, 1, 1.1f, 1.3f}, Case{true, 2, 1.1f, 1.2f}, Case{false, 2, 1.f, 1.5f},
                 Case{false, 3, 1.f, 1.3f}}) {
    // The hook refers to this pass's c, so the getters must run before the pass ends.
    Links::IsClickEnterFlag.Set([&] { return c.click; });
    ItemData item;
    item.ScaleRatio = 200;
    item.mSize = c.size;
    EXPECT_FLOAT_EQ(item.GetScale(), 2.f * c.scale) << c.click << c.size;
    EXPECT_FLOAT_EQ(item.GetSelectScale(), 2.f * c.select) << c.click << c.size;
  }
}

TEST_F(Records, LevelCapsOnTheWorstTier) {
  struct Case {
    int types, time;
    bool worst;
    int expectedTypes, expectedTime;
  };
  // On the worst tier 48 types become 36 and the time shrinks by 36/48: 200 gives 150, while 100
  // would give 75 but comes out as 120. A level already at 36 types keeps its 90.
  for (Case c : {Case{48, 200, true, 36, 150}, Case{48, 100, true, 36, 120}, Case{36, 90, true, 36, 90},
                 Case{48, 200, false, 48, 200}}) {
    Links::IsWorstQuality.Set([&] { return c.worst; });
    LevelData level;
    level.AllTypes = c.types;
    level.LevelTime = c.time;
    EXPECT_EQ(level.GetAllTypes(), c.expectedTypes);
    EXPECT_EQ(level.GetLevelTime(), c.expectedTime);
  }
}

TEST_F(Records, LevelListsAndRandomColour) {
  auto level = One<LevelData>("ID,ColorStr,SizeStr", "3,4#9,1#2#3");
  EXPECT_EQ(level.GetColors(), (std::vector<std::string>{"4", "9"}));
  EXPECT_EQ(level.GetSizes(), (std::vector<int>{1, 2, 3}));
  // The set drops repeats, so it ends up holding both colours and nothing else. The seed fixed in
  // SetUp makes the fifty draws repeatable.
  std::set<std::string> drawn;
  for (int i = 0; i < 50; ++i) drawn.insert(level.GetRandomColorId());
  EXPECT_EQ(drawn, (std::set<std::string>{"4", "9"}));
  EXPECT_EQ(LevelData{}.GetRandomColorId(), "");
}

TEST_F(Records, BadNumberInAListIsLoggedAndReadAsZero) {
  auto color = One<ColorData>("ID,ColorStr", "c1,1#x#3");
  // The bad entry keeps its place as 0, so the 3 after it does not shift.
  EXPECT_EQ(color.GetColor(), (std::vector<int>{1, 0, 3}));
  EXPECT_TRUE(log.Contains("bad number \"x\" in ColorStr of colour set c1", Log::Level::Error));
}

TEST_F(Records, ChallengeSharesAndStarTarget) {
  auto challenge = One<DailyChallengeData>("ID,GameType,StarTarget,ObjectID,MaxType,AllTypes",
                                           "1,3,100,5#6#7,3,7");
  EXPECT_EQ(challenge.GetItems(), (std::vector<std::string>{"5", "6", "7"}));
  // Seven types over three objects split as 3, 2, 2: the remainder goes to the first index.
  EXPECT_EQ(challenge.GetOneTypeNum(0, 3), 3);
  EXPECT_EQ(challenge.GetOneTypeNum(1, 3), 2);
  EXPECT_EQ(challenge.GetOneTypeNum(2, 3), 2);
  EXPECT_EQ(challenge.GetStarTarget(), 100);
  Links::IsWorstQuality.Set([] { return true; });
  // 72 types are capped at 36, which halves the target of 100 to 50. A target of 60 would halve to
  // 30 but comes out as 36.
  challenge.AllTypes = 72;
  EXPECT_EQ(challenge.GetStarTarget(), 50);
  challenge.StarTarget = 60;
  EXPECT_EQ(challenge.GetStarTarget(), 36);
}

TEST_F(Records, MissionPhases) {
  auto mission = One<MissionData>("ID,Titile,TargetNum,RewardNum,PhaseNum", "4,k1#k2,10#50#100,20#40#80,3");
  EXPECT_EQ(mission.ID, 4);
  EXPECT_EQ(mission.GetTarget(), (std::vector<int>{10, 50, 100}));
  // An index past the end gives the last entry: 5 reads the third reward, 80, and 9 reads the
  // second title. An empty list gives 0.
  EXPECT_EQ(mission.GetRewardValue(1), 40);
  EXPECT_EQ(mission.GetRewardValue(5), 80);
  EXPECT_EQ(mission.GetTitle(0), "k1");  // no text for the key: the key itself
  EXPECT_EQ(mission.GetTitle(9), "k2");
  EXPECT_EQ(MissionData{}.GetRewardValue(0), 0);
  EXPECT_EQ(mission.TargetType, 0) << "a table without the column reads 0, a kind filter, not -1 (any)";
  EXPECT_EQ(One<MissionData>("ID,TargetType", "5,-1").TargetType, -1);
}

TEST_F(Records, BoxRewardsDrawTheirCoinsEveryTime) {
  auto box = One<StarRewardData>("ID,Coin,BackProps,PromptProps,PauseProps,ShakeProps", "1,1,4,3,2,1");
  const auto& amounts = GameDefine::BoxCoinRewardNums;
  std::set<int> coins;
  // The getter returns a reference to an array it refills on each call, so a caller that keeps the
  // reference sees the coins change at the next call.
  std::array<int, 5>* first = &box.GetRewardList();
  for (int i = 0; i < 60; ++i) {
    std::array<int, 5>& list = box.GetRewardList();
    EXPECT_EQ(&list, first);  // one array, reused
    EXPECT_EQ((std::array<int, 4>{list[0], list[1], list[2], list[3]}), (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_NE(std::find(amounts.begin(), amounts.end(), list[4]), amounts.end());
    coins.insert(list[4]);
  }
  // A Coin of 1 asks for a drawn amount; the record below, with Coin 0, leaves the last slot at 0.
  EXPECT_GT(coins.size(), 3u);

  auto noCoins = One<ExtraRewardData>("ID,Coin,ShakeProps", "2,0,2");
  EXPECT_EQ(noCoins.GetRewardList(), (std::array<int, 5>{2, 0, 0, 0, 0}));
  auto month = One<MonthRewardData>("ID,BoxIndex,Coin", "3,2,1");
  EXPECT_EQ(month.BoxIndex, 2);
  EXPECT_GT(month.GetRewardList()[4], 1);
}

TEST_F(Records, MissionProgressRewardKeepsItsCoins) {
  // Here Coin is the amount itself, with no draw: 80 stays 80.
  auto step = One<MissionProgressData>("ID,Target,Coin,BackProps", "1,5,80,1");
  EXPECT_EQ(step.Target, 5);
  EXPECT_EQ(step.GetRewardList(), (std::array<int, 5>{0, 0, 0, 1, 80}));
}

TEST_F(Records, SpinPrizeSlots) {
  struct Case {
    int type, num;
    std::array<int, 5> expected;
  };
  // The type selects the slot: 0 fills slot 3, 2 fills slot 1, 3 fills slot 0 and 4 fills slot 4.
  // An unknown type such as 7 leaves the whole array at zero.
  for (Case c : {Case{2, 3, {0, 3, 0, 0, 0}}, Case{0, 1, {0, 0, 0, 1, 0}}, Case{3, 2, {2, 0, 0, 0, 0}},
                 Case{4, 50, {0, 0, 0, 0, 50}}, Case{7, 5, {0, 0, 0, 0, 0}}}) {
    SpinRewardData prize;
    prize.RewardType = c.type;
    prize.RewardNum = c.num;
    EXPECT_EQ(prize.GetRewardList(), c.expected) << c.type;
  }
}

TEST_F(Records, ThemeKinds) {
  auto theme = One<ThemeData>("ID,ThemeName,ResID,UnlockLevel,mContainer,MaxLevel", "2,300002,4#8#15,21,Box02,40");
  EXPECT_EQ(theme.GetResList(), (std::vector<std::string>{"4", "8", "15"}));
  EXPECT_TRUE(ThemeData{}.GetResList().empty());
}

}  // namespace
