/*
 * Checks what happens after a level ends: the reward and theme bar arithmetic in ResultRules, then
 * the result screen's payouts, revives and event reports. The screen tests share one pattern: set
 * up a level and a box of objects, call ShowUI with the outcome, press a button or call the
 * video's finish method, then read the clock, the box, the coins or the recorded events. ShowUI
 * has to come first, since it settles the reason for losing and the reward that the later calls
 * use.
 */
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
#include "game/data/DailyChallengeData.h"
#include "game/platform/Activity.h"
#include "game/platform/Platform.h"
#include "game/screens/level/CoinItem.h"
#include "game/screens/level/UIFXManager.h"
#include "tests/game/screens/LevelFixture.h"

namespace {

// Builds themes from level ranges that include both ends, numbering their IDs from 1 in the order
// given.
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
  // The reward is 15 coins plus 2 for each earlier band: level 11 is in the second band and gives
  // 17, level 55 in the sixth gives 25. The seventh band and a level past all the bands stay at
  // 25.
  for (Case c : {Case{1, 15}, Case{10, 15}, Case{11, 17}, Case{55, 25}, Case{65, 25}, Case{500, 25}})
    EXPECT_EQ(ResultRules::RewardCoin(c.level, themes), c.coins) << c.level;
  // The rate is 5, as 15 coins become 75.
  EXPECT_EQ(ResultRules::RewardCoin(3, themes) * GameDefine::LevelRewardRate, 75);
}

TEST(ResultRules, ThemeBarMovesOneLevelOfTheBand) {
  // The band spans 10 levels, so each is worth 10 percent: level 14 is 3 past the start, and the
  // bar moves from 30 to 40.
  auto bar = ResultRules::Bar(14, 11, 21);
  EXPECT_FLOAT_EQ(bar.start, 30);
  EXPECT_FLOAT_EQ(bar.target, 40);
  // The label is capped at 100 percent even when the level lies beyond its band.
  EXPECT_EQ(ResultRules::BarLabel(140), 100);
  // At 0 percent the bar is still drawn 0.178 full, so it never looks empty.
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
    // Replaces the box's content instead of adding to it, so tests that loop start each round
    // afresh, and Fill(0) empties the box.
    box->CurItemList = items;
    return items;
  }
  ItemContainer* box = nullptr;
  UIResult* result = nullptr;
};

TEST_F(ReviveTest, AfterATimeOutTheClockGetsAMinuteBack) {
  Play(90);
  // Half a second past the 90 s, so that the time-out has surely happened; it must be reported
  // once only.
  Seconds(90.5f);
  ASSERT_EQ(finishes.size(), 1u);
  // The second argument gives the reason for the loss: false is a time-out, true a full box.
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
  // Shows that the clock is really running again: 2.5 s take two whole seconds off the 60.
  Seconds(2.5f);
  EXPECT_EQ(hud->clock.GameTimeRemaining, 58);
}

TEST_F(ReviveTest, AfterAFullBoxThreeObjectsLeaveAndTimeStopsAtTheLevelTime) {
  Play(90);
  // With 50 s left, another 60 would make 110, which is cut to the level's 90.
  hud->clock.GameTimeRemaining = 50;
  std::vector<ItemBase*> items = Fill(7);
  result->ShowUI(false, true);
  EXPECT_EQ(result->LoseFlag, UIResult::BoxFull);
  result->VideoFinish(true);
  // The first four of seven stay, in their old order; the three added last are gone.
  EXPECT_EQ(box->CurItemList, std::vector<ItemBase*>(items.begin(), items.begin() + 4));
  EXPECT_EQ(hud->clock.GameTimeRemaining, 90);
  EXPECT_EQ(resumes, 1);
}

TEST_F(ReviveTest, ASkippedVideoGrantsNothing) {
  Play(90);
  std::vector<ItemBase*> items = Fill(7);
  // A value that neither the level time nor a granted minute would produce, so any change to the
  // clock shows.
  hud->clock.GameTimeRemaining = 20;
  result->ShowUI(false, true);
  result->VideoFinish(false);
  EXPECT_EQ(box->CurItemList.size(), 7u);
  EXPECT_EQ(hud->clock.GameTimeRemaining, 20);
  EXPECT_EQ(resumes, 0);
  EXPECT_TRUE(result->IsShown());
}

TEST_F(ReviveTest, CollectPaysOnce) {
  // The balance is compared with its value before, so the test does not depend on what was stored.
  int coins = PrefsManager::GetCoin();
  result->ShowUI(true, false);
  result->OnClickCollectBtn();
  result->OnClickCollectBtn();
  EXPECT_EQ(PrefsManager::GetCoin(), coins + result->RewardCoinNum);
  // A video finishing after the plain reward was collected must not pay on top of it.
  result->DoubleVideoFinish(true);
  EXPECT_EQ(PrefsManager::GetCoin(), coins + result->RewardCoinNum);
}

// The highest level a store can hold: a win there keeps it instead of counting on from
// the lowest negative number.
TEST_F(ReviveTest, AWinAtTheLastLevelNumberKeepsIt) {
  constexpr int kLast = std::numeric_limits<int>::max();
  // The first round steps up to the largest int and the second is already there, where adding one
  // would overflow.
  for (int level : {kLast - 1, kLast}) {
    SCOPED_TRACE(level);
    LevelState::Current().CurLevel = level;
    PrefsManager::SetCurLevel(level);
    result->ShowUI(true, false);
    EXPECT_EQ(PrefsManager::GetCurLevel(), kLast);
    // The last band ends at the largest int too, so a sum running past it would show up as a
    // negative level.
    EXPECT_GE(ResultRules::SliderMinLevel(level, Bands({{1, 10}, {kLast - 5, kLast}})), 0);
    result->CloseUI();
  }
  EXPECT_EQ(GameDefine::NextLevel(kLast), kLast);
  // Away from the top it is a plain step of one, for negative numbers as well.
  EXPECT_EQ(GameDefine::NextLevel(-3), -2);
}

TEST_F(ReviveTest, PaidCoinsFlyToTheTotalWhichCountsUpAsTheyArrive) {
  UIFXManager* fx = UIFXManager::Create(canvasObject);
  GameObject::Create("Routines")->AddComponent<BasicRoutineHandler>();
  // Sets the balance to 200 so that the run starts from a known total.
  PrefsManager::AddCoin(200 - PrefsManager::GetCoin());
  Step();
  struct Case { bool video; int flying; };
  for (Case c : {Case{false, 10}, Case{true, 20}}) {
    result->ShowUI(true, false);
    // Read after the screen opens and before anything is paid, so it is the total the label must
    // hold until the first coin lands.
    int before = PrefsManager::GetCoin();
    EXPECT_EQ(result->CoinLabel->text, std::to_string(before));
    if (c.video) result->DoubleVideoFinish(true);
    else result->OnClickCollectBtn();
    int flying = 0;
    // The array also holds idle coins; those in flight are the active ones.
    for (CoinItem* coin : fx->CoinsArray) flying += coin->gameObject().activeSelf();
    EXPECT_EQ(flying, c.flying) << (c.video ? "x5" : "collect");
    EXPECT_EQ(result->CoinLabel->text, std::to_string(before)) << "nothing has landed yet";
    // At 0.9 s some coins have landed and some have not, so the label lies strictly between the
    // old and the new total; by 1.4 s it has reached the stored balance.
    Seconds(0.9f);
    int shown = std::stoi(result->CoinLabel->text);
    EXPECT_GT(shown, before);
    EXPECT_LT(shown, PrefsManager::GetCoin());
    Seconds(0.5f);
    EXPECT_EQ(result->CoinLabel->text, std::to_string(PrefsManager::GetCoin()));
    // Lets the effect die down, so that coins from this round are not counted as flying in the
    // next.
    Seconds(2);
  }
}

TEST_F(ReviveTest, TheWatchedVideoPaysFiveTimesAndSaysSo) {
  int coins = PrefsManager::GetCoin();
  result->ShowUI(true, false);
  int reward = result->RewardCoinNum;
  EXPECT_EQ(result->RewardLabel->text, "+" + std::to_string(reward));
  // A skipped video pays nothing but does not use up the reward either: the finished one after it
  // still pays five times.
  result->DoubleVideoFinish(false);
  EXPECT_EQ(PrefsManager::GetCoin(), coins) << "a skipped video pays nothing";
  EXPECT_EQ(result->RewardLabel->text, "+" + std::to_string(reward));
  result->DoubleVideoFinish(true);
  EXPECT_EQ(PrefsManager::GetCoin(), coins + 5 * reward);
  EXPECT_EQ(result->RewardLabel->text, "+" + std::to_string(5 * reward));
}

// What the result screen reports: the daily challenge's events in buckets of fifty
// challenges, and the revive counts of the first forty levels.
namespace {

// Reports a video as ready, so that the revive button can start one, and records each logged event
// as a flat list of strings: title, key, value.
class ReportingActivity : public Activity {
 public:
  std::vector<std::vector<std::string>> events;
  NativeValue Call(const std::string& method, const std::vector<NativeValue>& args) override {
    if (method == "internalIsVideoAdsReady") return true;
    if (method == "flurryLogEventMap") {
      std::vector<std::string> e;
      // Throws if an argument is not a string, so a wrongly typed event fails the test instead of
      // being recorded.
      for (const NativeValue& a : args) e.push_back(std::get<std::string>(a));
      events.push_back(e);
    }
    return {};
  }
  // Picks the events with one title, in the order they were logged, so that unrelated reports do
  // not disturb a comparison.
  std::vector<std::vector<std::string>> Titled(const std::string& title) const {
    std::vector<std::vector<std::string>> out;
    for (const auto& e : events)
      if (e[0] == title) out.push_back(e);
    return out;
  }
};

using Events = std::vector<std::vector<std::string>>;
using Mode = GameDefine::GameMode;

class ResultReportTest : public ReviveTest {
 protected:
  void SetUp() override {
    ReviveTest::SetUp();
    Platform::SetActivity(activity);
  }
  void TearDown() override {
    // The callback outlives the test, and one left behind by the revive button could be called
    // after its screen is gone.
    Platform::OnVideoAdsFinished = nullptr;
    Platform::SetActivity(nullptr);
    ReviveTest::TearDown();
  }
  // Puts the level state into a mode and level; an empty challenge ID means that no challenge is
  // being played.
  void Enter(Mode mode, int level, const std::string& challengeId = "") {
    LevelState& played = LevelState::Current();
    played.CurGameMode = mode;
    played.CurLevel = level;
    challenge.ID = challengeId;
    challenge.GameType = int(mode);
    // The level state keeps a pointer, which is why the challenge is a member here and not a local
    // of this method.
    played.CurChallengeData = challengeId.empty() ? nullptr : &challenge;
  }
  std::shared_ptr<ReportingActivity> activity = std::make_shared<ReportingActivity>();
  DailyChallengeData challenge;
};

TEST_F(ResultReportTest, ALostChallengeIsReportedInItsBucketOfFifty) {
  struct Case {
    Mode mode;
    const char* id;
    bool full, leftInBox;
    Events daily;
  };
  // The number after the event name is (ID - 1) / 50 + 1: 50 gives 1, 51 gives 2, 101 gives 3 and
  // 151 gives 4. A full box reports Fail and a time-out TimeOut, while modes outside the
  // challenges report nothing under this title.
  const Case cases[] = {
      {Mode::ChallengeClear, "1", true, true, {{"DailyChallenge", "Daily_Fail1", "1"}}},
      {Mode::ChallengeClear, "50", false, true, {{"DailyChallenge", "Daily_TimeOut1", "50"}}},
      {Mode::ChallengeMidClear, "51", true, true, {{"DailyChallenge", "Daily_Fail2", "51"}}},
      {Mode::ChallengeMidClear, "100", false, true, {{"DailyChallenge", "Daily_TimeOut2", "100"}}},
      {Mode::ChallengeStar, "101", true, true, {{"DailyChallenge", "Daily_Fail3", "101"}}},
      {Mode::ChallengeStar, "150", false, true, {{"DailyChallenge", "Daily_TimeOut3", "150"}}},
      {Mode::ChallengeStar, "151", false, false, {{"DailyChallenge", "Daily_Star4", "151"}}},  // cleared, too few stars
      {Mode::Normal, "", true, true, {}},
      {Mode::ClickShop, "", true, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << ", challenge " << c.id << (c.full ? ", box full" : ", time out"));
    Enter(c.mode, 12, c.id);
    // Seven objects in the box make a loss that can be revived; an empty box is the challenge that
    // was cleared with too few stars.
    Fill(c.leftInBox ? 7 : 0);
    activity->events.clear();
    result->ShowUI(false, c.full);
    EXPECT_EQ(activity->Titled("DailyChallenge"), c.daily);
    bool revivable = c.leftInBox;
    EXPECT_EQ(result->VideosGroup->alpha, revivable ? 1 : 0);
    // The way home is visible at once when no revive is offered; the shop's mode shows it even
    // beside the offer.
    EXPECT_EQ(result->HomeGroup->alpha > 0, !revivable || c.mode == Mode::ClickShop);
    result->CloseUI();
  }
}

TEST_F(ResultReportTest, RevivesAreCountedForTheFirstFortyLevelsUpToFifteen) {
  struct Case {
    Mode mode;
    int level, revivedBefore;
    bool full;
    const char* video;
    Events revive;
  };
  // The reported value includes the revive being made: 14 before gives 15, while 15 before gives
  // the open-ended >15. Level 40 is the last that is reported, and challenges differ in the name
  // of the video and log no revive count.
  const Case cases[] = {
      {Mode::Normal, 1, 0, false, "Revive_Time", {{"LevelRevive", "Level_1", "1"}}},
      {Mode::Normal, 40, 0, true, "Revive_Fill", {{"LevelRevive", "Level_40", "1"}}},
      {Mode::Normal, 41, 0, false, "Revive_Time", {}},
      {Mode::Normal, 7, 14, false, "Revive_Time", {{"LevelRevive", "Level_7", "15"}}},
      {Mode::Normal, 7, 15, true, "Revive_Fill", {{"LevelRevive", "Level_7", ">15"}}},
      {Mode::ChallengeClear, 7, 0, false, "Revive_Daily_Time", {}},
      {Mode::ChallengeStar, 7, 0, true, "Revive_Daily_Fill", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << ", level " << c.level << ", " << c.revivedBefore
                                    << " revives before");
    Enter(c.mode, c.level, c.mode == Mode::Normal ? "" : "12");
    LevelState::Current().CurLevelReviveTimes = c.revivedBefore;
    Play(90);
    Fill(7);
    result->ShowUI(false, c.full);
    // Drops what opening the screen logged, so that only the button's own events are compared.
    activity->events.clear();
    result->OnClickReviveBtn();
    // Each play is logged twice, under the reason for the revive and under the common total.
    EXPECT_EQ(activity->Titled("Ads"), (Events{{"Ads", "VideoPlay", c.video}, {"Ads", "VideoPlay", "ALL"}}));
    // The button must have left a callback; without one the call below could not be made, so the
    // test stops here.
    ASSERT_TRUE(Platform::OnVideoAdsFinished);
    activity->events.clear();
    Platform::OnVideoAdsFinished(true);
    EXPECT_EQ(activity->Titled("LevelRevive"), c.revive);
    Events finished = activity->Titled("Ads");
    ASSERT_FALSE(finished.empty());
    EXPECT_EQ(finished[0], (std::vector<std::string>{"Ads", "VideoPlaySuccess", c.video}));
    // Only revives in normal mode raise the level's count; in a challenge it stays as it was.
    EXPECT_EQ(LevelState::Current().CurLevelReviveTimes, c.revivedBefore + (c.mode == Mode::Normal ? 1 : 0));
    EXPECT_FALSE(result->IsShown());
  }
}

// The time a revive gives back: a minute, never beyond the level's longest clock.
TEST_F(ResultReportTest, AReviveGivesAMinuteUpToTheLevelsLongestClock) {
  struct Case {
    int levelTime, maxTime, left;
    bool full;
    int after;
  };
  // The result is the time left plus 60, cut to the longer of the level time and the longest time:
  // 50 + 60 = 110 fits under 200, 31 + 60 = 91 is cut to 90, and a 45 s level gives back only 45.
  // A longest time of 0 leaves the level time as the limit.
  const Case cases[] = {
      {90, 0, 0, false, 60},  {45, 0, 0, false, 45},  {60, 0, 0, false, 60},   {90, 0, 29, true, 89},
      {90, 0, 30, true, 90},  {90, 0, 31, true, 90},  {90, 200, 50, true, 110}, {90, 0, 90, true, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << " s left of " << c.levelTime << " (longest " << c.maxTime << ")"
                                    << (c.full ? ", box full" : ", time out"));
    Enter(Mode::Normal, 3);
    Play(c.levelTime, c.maxTime);
    // Set after Play, which starts the clock at the level time and would overwrite it.
    hud->clock.GameTimeRemaining = c.left;
    Fill(7);
    result->ShowUI(false, c.full);
    result->VideoFinish(true);
    EXPECT_EQ(hud->clock.GameTimeRemaining, c.after);
    // Only a full box loses three objects; after a time-out all seven stay.
    EXPECT_EQ(box->CurItemList.size(), c.full ? 4u : 7u);
  }
}

}  // namespace
