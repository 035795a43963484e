#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/LevelState.h"
#include "game/data/ThemeData.h"
#include "game/field/ItemBase.h"
#include "game/field/ItemContainer.h"
#include "game/screens/level/ResultRules.h"
#include "game/screens/level/UIResult.h"
#include "game/core/BasicRoutineHandler.h"
#include "game/screens/level/CoinItem.h"
#include "game/screens/level/UIFXManager.h"
#include "tests/game/screens/LevelFixture.h"

namespace {

std::vector<ThemeData> Bands(std::initializer_list<std::pair<int, int>> ranges) {
  std::vector<ThemeData> themes;
  for (auto [from, to] : ranges) {
    ThemeData t;
    t.ID = std::to_string(themes.size() + 1);
    t.UnlockLevel = from;
    t.MaxLevel = to;
    themes.push_back(t);
  }
  return themes;
}

}  // namespace

TEST(ResultRules, RewardGrowsByThemeBandAndStopsAtTheSixth) {
  auto themes = Bands({{1, 10}, {11, 20}, {21, 30}, {31, 40}, {41, 50}, {51, 60}, {61, 70}});
  struct Case { int level, coins; };
  for (Case c : {Case{1, 15}, Case{10, 15}, Case{11, 17}, Case{55, 25}, Case{65, 25}, Case{500, 25}})
    EXPECT_EQ(ResultRules::RewardCoin(c.level, themes), c.coins) << c.level;
  EXPECT_EQ(ResultRules::RewardCoin(3, themes) * GameDefine::LevelRewardRate, 75);
}

TEST(ResultRules, ThemeBarMovesOneLevelOfTheBand) {
  auto bar = ResultRules::Bar(14, 11, 21);
  EXPECT_FLOAT_EQ(bar.start, 30);
  EXPECT_FLOAT_EQ(bar.target, 40);
  EXPECT_EQ(ResultRules::BarLabel(140), 100);
  EXPECT_FLOAT_EQ(ResultRules::BarValue(0), 0.178f);
  auto empty = ResultRules::Bar(5, 7, 7);  // a band of no levels draws full, not a division by zero
  EXPECT_FLOAT_EQ(empty.target, 100);
}

// Revive.

class ReviveTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    box = GameObject::Create("Box")->AddComponent<ItemContainer>();
    result = UIResult::Create(canvasObject);
  }
  // A box holding n objects, the last n - 3 of them the ones a revive takes out.
  std::vector<ItemBase*> Fill(int n) {
    std::vector<ItemBase*> items;
    for (int i = 0; i < n; ++i) items.push_back(GameObject::Create("Item" + std::to_string(i))->AddComponent<ItemBase>());
    box->CurItemList = items;
    return items;
  }
  ItemContainer* box = nullptr;
  UIResult* result = nullptr;
};

TEST_F(ReviveTest, AfterATimeOutTheClockGetsAMinuteBack) {
  Play(90);
  Seconds(90.5f);
  ASSERT_EQ(finishes.size(), 1u);
  result->ShowUI(false, false);
  EXPECT_EQ(result->LoseFlag, UIResult::TimeOut);
  EXPECT_EQ(result->FailNameFlag->text, "TIME OUT");
  EXPECT_EQ(result->reviveBtnLabels[0]->text, "+60S");
  result->VideoFinish(true);
  EXPECT_EQ(hud->clock.GameTimeRemaining, 60);
  EXPECT_EQ(resumes, 1);
  EXPECT_FALSE(hud->IsPause);
  EXPECT_FALSE(result->IsShown());
  EXPECT_TRUE(hud->IsShown());
  EXPECT_EQ(PrefsManager::GetReviveDay(), GameDefine::GetSystemDay());
  Seconds(2.5f);
  EXPECT_EQ(hud->clock.GameTimeRemaining, 58);
}

TEST_F(ReviveTest, AfterAFullBoxThreeObjectsLeaveAndTimeStopsAtTheLevelTime) {
  Play(90);
  hud->clock.GameTimeRemaining = 50;
  std::vector<ItemBase*> items = Fill(7);
  result->ShowUI(false, true);
  EXPECT_EQ(result->LoseFlag, UIResult::BoxFull);
  result->VideoFinish(true);
  EXPECT_EQ(box->CurItemList, std::vector<ItemBase*>(items.begin(), items.begin() + 4));
  EXPECT_EQ(hud->clock.GameTimeRemaining, 90);
  EXPECT_EQ(resumes, 1);
}

TEST_F(ReviveTest, ASkippedVideoGrantsNothing) {
  Play(90);
  std::vector<ItemBase*> items = Fill(7);
  hud->clock.GameTimeRemaining = 20;
  result->ShowUI(false, true);
  result->VideoFinish(false);
  EXPECT_EQ(box->CurItemList.size(), 7u);
  EXPECT_EQ(hud->clock.GameTimeRemaining, 20);
  EXPECT_EQ(resumes, 0);
  EXPECT_TRUE(result->IsShown());
}

TEST_F(ReviveTest, CollectPaysOnce) {
  int coins = PrefsManager::GetCoin();
  result->ShowUI(true, false);
  result->OnClickCollectBtn();
  result->OnClickCollectBtn();
  EXPECT_EQ(PrefsManager::GetCoin(), coins + result->RewardCoinNum);
  result->DoubleVideoFinish(true);
  EXPECT_EQ(PrefsManager::GetCoin(), coins + result->RewardCoinNum);
}

// The highest level a store can hold: a win there keeps it instead of counting on from
// the lowest negative number.
TEST_F(ReviveTest, AWinAtTheLastLevelNumberKeepsIt) {
  constexpr int kLast = std::numeric_limits<int>::max();
  for (int level : {kLast - 1, kLast}) {
    SCOPED_TRACE(level);
    LevelState::Current().CurLevel = level;
    PrefsManager::SetCurLevel(level);
    result->ShowUI(true, false);
    EXPECT_EQ(PrefsManager::GetCurLevel(), kLast);
    EXPECT_GE(ResultRules::SliderMinLevel(level, Bands({{1, 10}, {kLast - 5, kLast}})), 0);
    result->CloseUI();
  }
  EXPECT_EQ(GameDefine::NextLevel(kLast), kLast);
  EXPECT_EQ(GameDefine::NextLevel(-3), -2);
}

TEST_F(ReviveTest, PaidCoinsFlyToTheTotalWhichCountsUpAsTheyArrive) {
  UIFXManager* fx = UIFXManager::Create(canvasObject);
  GameObject::Create("Routines")->AddComponent<BasicRoutineHandler>();
  PrefsManager::AddCoin(200 - PrefsManager::GetCoin());
  Step();
  struct Case { bool video; int flying; };
  for (Case c : {Case{false, 10}, Case{true, 20}}) {
    result->ShowUI(true, false);
    int before = PrefsManager::GetCoin();
    EXPECT_EQ(result->CoinLabel->text, std::to_string(before));
    if (c.video) result->DoubleVideoFinish(true);
    else result->OnClickCollectBtn();
    int flying = 0;
    for (CoinItem* coin : fx->CoinsArray) flying += coin->gameObject().activeSelf();
    EXPECT_EQ(flying, c.flying) << (c.video ? "x5" : "collect");
    EXPECT_EQ(result->CoinLabel->text, std::to_string(before)) << "nothing has landed yet";
    Seconds(0.9f);
    int shown = std::stoi(result->CoinLabel->text);
    EXPECT_GT(shown, before);
    EXPECT_LT(shown, PrefsManager::GetCoin());
    Seconds(0.5f);
    EXPECT_EQ(result->CoinLabel->text, std::to_string(PrefsManager::GetCoin()));
    Seconds(2);
  }
}

TEST_F(ReviveTest, TheWatchedVideoPaysFiveTimesAndSaysSo) {
  int coins = PrefsManager::GetCoin();
  result->ShowUI(true, false);
  int reward = result->RewardCoinNum;
  EXPECT_EQ(result->RewardLabel->text, "+" + std::to_string(reward));
  result->DoubleVideoFinish(false);
  EXPECT_EQ(PrefsManager::GetCoin(), coins) << "a skipped video pays nothing";
  EXPECT_EQ(result->RewardLabel->text, "+" + std::to_string(reward));
  result->DoubleVideoFinish(true);
  EXPECT_EQ(PrefsManager::GetCoin(), coins + 5 * reward);
  EXPECT_EQ(result->RewardLabel->text, "+" + std::to_string(5 * reward));
}
