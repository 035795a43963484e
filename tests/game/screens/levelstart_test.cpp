// The level start screen: booster unlocks and stock, the free-video offer over many showings,
// the purchase pop-up with and without the coins, and the coin top-up.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/LevelState.h"
#include "game/platform/Activity.h"
#include "game/platform/AdPacing.h"
#include "game/platform/Platform.h"
#include "game/screens/level/BuffItem.h"
#include "game/screens/level/BuyBuff.h"
#include "game/screens/level/LevelStartRules.h"
#include "game/screens/level/UILevelStart.h"
#include "game/screens/level/UITool.h"
#include "tests/game/screens/LevelFixture.h"

namespace {

using Rules = LevelStartRules;

// Levels 15, 20 and 25 unlock boosters 0, 1 and 2. A negative stock means locked, so a booster at
// 0 is merely used up and must not unlock again, even at level 40, or it would hand out its first
// stock once more.
TEST(LevelStartRules, BoostersUnlockAtTheirLevelsWithTheirStock) {
  struct Case {
    int index, stock, level;
    bool unlocks;
  };
  const Case cases[] = {
      {0, -1, 14, false}, {0, -1, 15, true}, {1, -1, 19, false}, {1, -1, 20, true}, {2, -1, 24, false},
      {2, -1, 25, true},  {0, 0, 40, false},  {2, 3, 40, false},
      {1, -7, 20, true},  // a stored count below -1 is still a locked booster, not a lost one
  };
  for (const Case& c : cases) EXPECT_EQ(Rules::Unlocks(c.index, c.stock, c.level), c.unlocks) << c.index << " " << c.stock;
  // The first booster comes with one piece on unlocking, which its lesson needs; the other two
  // start empty.
  EXPECT_EQ(Rules::UnlockStock(0), 1);
  EXPECT_EQ(Rules::UnlockStock(1), 0);
  EXPECT_EQ(Rules::UnlockStock(2), 0);
  EXPECT_EQ(Rules::StockBadge(0).text, "+");
  EXPECT_EQ(Rules::StockBadge(0).fontSize, 40);
  EXPECT_EQ(Rules::StockBadge(3).text, "3");
  EXPECT_EQ(Rules::StockBadge(3).fontSize, 32);
}

// A locked slot, with a stock of -1, ignores the tap, as does one with stock when the second
// argument is false. A purchase costs 150 and needs at least that much: 150 buys, 149 leads to the
// top-up.
TEST(LevelStartRules, SlotsAndPurchase) {
  EXPECT_EQ(Rules::OnSlot(-1, true), Rules::SlotClick::Ignore);
  EXPECT_EQ(Rules::OnSlot(2, false), Rules::SlotClick::Ignore);
  EXPECT_EQ(Rules::OnSlot(2, true), Rules::SlotClick::Toggle);
  EXPECT_EQ(Rules::OnSlot(0, true), Rules::SlotClick::OpenPurchase);
  EXPECT_EQ(Rules::OnBuy(false, 150), Rules::Purchase::Buy);
  EXPECT_EQ(Rules::OnBuy(false, 149), Rules::Purchase::TopUp);
  EXPECT_EQ(Rules::OnBuy(true, 1000), Rules::Purchase::Ignore);
}

// Stands in for the random draw by taking the first candidate, so the expected boosters below are
// fixed.
int FirstOf(const std::vector<int>& list) { return list.front(); }

TEST(LevelStartRules, OffersComeThreeShowingsOnThreeOffUnforced) {
  Rules::OfferState state;
  std::vector<int> offered;
  // The same state goes through all twelve showings and carries the counters. The first list holds
  // the boosters without stock, which can be offered, and the second those with stock.
  for (int showing = 1; showing <= 12; ++showing) offered.push_back(Rules::CheckVideoFree(state, {1, 2}, {0}, false, FirstOf));
  EXPECT_EQ(offered, (std::vector<int>{-1, -1, -1, 1, 1, 1, -1, -1, -1, 1, 1, 1}));
}

TEST(LevelStartRules, AForcedShowingOffersAtOnceAndAllLockedMovesNothing) {
  Rules::OfferState fresh;
  // A new state would normally wait three showings; the force flag skips the wait and starts the
  // offer count at 1.
  EXPECT_EQ(Rules::CheckVideoFree(fresh, {2}, {}, true, FirstOf), 2);
  EXPECT_EQ(fresh.withOffer, 1);
  EXPECT_EQ(fresh.withoutOffer, 0);

  // The fields are the stored booster, the showings without an offer and the showings with one.
  Rules::OfferState ranOut{1, 0, 3};  // the fourth showing of an offer ends it unless forced
  EXPECT_EQ(Rules::CheckVideoFree(ranOut, {1}, {}, true, FirstOf), 1);
  EXPECT_EQ(ranOut.withOffer, 1);

  // With both lists empty there is nothing to offer, so even a forced showing returns -1. The
  // count stays at 2, so showings made while everything is locked do not bring the first offer
  // closer.
  Rules::OfferState locked{-1, 2, 0};
  EXPECT_EQ(Rules::CheckVideoFree(locked, {}, {}, true, FirstOf), -1);
  EXPECT_EQ(locked.withoutOffer, 2);
  EXPECT_EQ(locked.stored, -1);
}

TEST(LevelStartRules, AnOfferOnABoosterThatGotStockMovesToAnEmptyOne) {
  Rules::OfferState state{1, 0, 1};
  EXPECT_EQ(Rules::CheckVideoFree(state, {2}, {0, 1}, false, FirstOf), 2);
  EXPECT_EQ(state.stored, 2);
  // The offer moves from booster 1 to booster 2 and counts as a new one: continuing the old count
  // would give 2 here.
  EXPECT_EQ(state.withOffer, 1);
}

TEST(LevelStartRules, TheDrawFollowsTheWeights) {
  // Clock 30 and wand 20 out of 50: 60 % and 40 %.
  int clock = 0;
  // Each roll from 0 to 49 is tried once, so the number of hits is the exact weight of the clock
  // and not a random estimate.
  for (int r = 0; r < Rules::TotalWeight({1, 2}); ++r) clock += Rules::CalNewVideoBuff({1, 2}, r) == 1;
  EXPECT_EQ(Rules::TotalWeight({1, 2}), 50);
  EXPECT_EQ(clock, 30);
  EXPECT_EQ(Rules::CalNewVideoBuff({}, 0), -1);
  // A roll beyond the first two weights falls to the last booster in the list.
  EXPECT_EQ(Rules::CalNewVideoBuff({0, 1, 2}, 99), 2);
}

// The screens.

class VideoActivity : public Activity {
 public:
  bool ready = true;
  int videos = 0;
  // Answers the readiness question and counts requested videos, but never reports a result. The
  // tests call VideoFinish themselves, which lets them repeat an answer, report a failure or send
  // one that was not asked for.
  NativeValue Call(const std::string& method, const std::vector<NativeValue>&) override {
    if (method == "internalIsVideoAdsReady") return ready;
    if (method == "internalShowVideoAds") ++videos;
    return {};
  }
};

class LevelStartTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // The activity is in place before the screens are created, so that they already find it when
    // they ask whether a video is ready. TearDown takes it away again before the base fixture
    // goes, so later tests do not reach this one.
    Platform::SetActivity(activity);
    ads = GameObject::Create("Ads")->AddComponent<AdPacing>();
    start = UILevelStart::Create(canvasObject);
    buy = BuyBuff::Create(canvasObject);
    tool = UITool::Create(canvasObject);
    Step();
  }
  void TearDown() override {
    Platform::SetActivity(nullptr);
    LevelTest::TearDown();
  }
  // Opens the start screen for a player at `level`, Play recording that it was pressed.
  void Open(int level) {
    PrefsManager::SetCurLevel(level);
    // The level is kept in two places, the stored progress and the current level state. Both are
    // set so that the unlock rules and the level about to be played agree.
    LevelState::Current().CurLevel = level;
    start->ShowUI(true, [this] { ++played; }, false);
    Seconds(0.5f);
  }
  BuffItem* Slot(int i) { return start->BuffItems[size_t(i)]; }

  std::shared_ptr<VideoActivity> activity = std::make_shared<VideoActivity>();
  AdPacing* ads = nullptr;
  UILevelStart* start = nullptr;
  BuyBuff* buy = nullptr;
  UITool* tool = nullptr;
  int played = 0;
};

TEST_F(LevelStartTest, AtLevel14EverySlotIsLockedAndNothingIsOffered) {
  Open(14);
  const char* labels[] = {"Lv.15", "Lv.20", "Lv.25"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Slot(i)->BuffNum, -1);
    EXPECT_TRUE(Slot(i)->LockGroup->blocksRaycasts);
    EXPECT_EQ(Slot(i)->locklabel->text, labels[i]);
    Slot(i)->OnClickBuffBtn();
    EXPECT_FALSE(buy->IsShown());
  }
  EXPECT_EQ(start->curvideoBuff, -1);
  // With every booster locked, the showing is not counted, the same rule as in the all-locked case
  // of LevelStartRules.
  EXPECT_EQ(PrefsManager::GetBuffUIShowTime(), 0);
  EXPECT_EQ(start->curTutorial, UILevelStart::Lesson::None);
}

TEST_F(LevelStartTest, TheMagnetLessonHoldsPlayUntilTheMagnetIsTapped) {
  Open(15);
  EXPECT_EQ(PrefsManager::GetBuffNum(0), 1);
  ASSERT_EQ(start->curTutorial, UILevelStart::Lesson::BuffMagnet);
  // The lesson is recorded as given as soon as it starts, not when it ends, so the value is
  // already 1 while Play is still held back.
  EXPECT_EQ(PrefsManager::GetBuffTutorial(0), 1);
  start->OnClickPlayBtn();
  // Neither Play nor Close may work during the lesson; the tap on the magnet is the way on.
  start->OnClickCloseBtn();
  EXPECT_TRUE(start->IsShown());
  EXPECT_EQ(played, 0);
  Slot(0)->OnClickBuffBtn();
  EXPECT_EQ(start->curTutorial, UILevelStart::Lesson::None);
  EXPECT_TRUE(Slot(0)->IsSelectFlag);
  start->OnClickPlayBtn();
  EXPECT_EQ(played, 1);
  // The chosen boosters are passed to the level as one number: slot 0 gives 1 here, and slot 1
  // gives 2 in the next test.
  EXPECT_EQ(LevelState::Current().mCurBuffState, 1);
  EXPECT_EQ(PrefsManager::GetBuffNum(0), 1);  // spent when the level starts, not here
  EXPECT_FALSE(start->IsShown());
}

TEST_F(LevelStartTest, BuyingWithTheCoinsSelectsTheBooster) {
  // Marks the magnet's lesson as already given. Otherwise it would start on opening and hold back
  // the Play button needed at the end.
  PrefsManager::SetBuffTutorial(0);
  Open(20);
  ASSERT_EQ(Slot(1)->BuffNum, 0);
  EXPECT_EQ(Slot(1)->NumLabel->text, "+");
  // Exactly the price, so the balance of 0 below shows that one purchase went through, and a
  // second one could not be paid.
  PrefsManager::AddCoin(150);
  Slot(1)->OnClickBuffBtn();
  ASSERT_TRUE(buy->IsShown());
  EXPECT_FALSE(buy->VideoGroup->blocksRaycasts);  // the player can pay
  buy->OnClickCoinBuyBtn();
  buy->OnClickCoinBuyBtn();  // a second tap buys nothing more
  EXPECT_EQ(PrefsManager::GetCoin(), 0);
  EXPECT_EQ(PrefsManager::GetBuffNum(1), 1);
  EXPECT_FALSE(buy->IsShown());
  EXPECT_TRUE(Slot(1)->IsSelectFlag);
  start->OnClickPlayBtn();
  EXPECT_EQ(LevelState::Current().mCurBuffState, 2);
}

TEST_F(LevelStartTest, ShortOfCoinsTheTopUpOpensAndClosesAtThePrice) {
  PrefsManager::SetBuffTutorial(0);
  Open(25);
  PrefsManager::AddCoin(60);
  Slot(2)->OnClickBuffBtn();
  ASSERT_TRUE(buy->IsShown());
  EXPECT_TRUE(buy->VideoGroup->blocksRaycasts);
  buy->OnClickCoinBuyBtn();
  ASSERT_TRUE(tool->IsShown());
  EXPECT_EQ(PrefsManager::GetCoin(), 60);
  // The pop-up passes its price as the goal. One video gives 50: from 60 the first leads to 110,
  // still short, so the top-up stays open, and the second to 160, which reaches 150 and closes it.
  EXPECT_EQ(tool->TargetCoin, 150);
  EXPECT_EQ(tool->NumLabel->text, "+50");

  tool->OnClickVideoBtn();
  EXPECT_EQ(activity->videos, 1);
  tool->VideoFinish(true);
  tool->VideoFinish(true);  // the answer repeated: paid once
  EXPECT_EQ(PrefsManager::GetCoin(), 110);
  EXPECT_TRUE(tool->IsShown());
  // Every answer needs its own request. The repeated answer above paid nothing because the request
  // had been used up, and a failed video uses up its request too.
  tool->OnClickVideoBtn();
  tool->VideoFinish(false);  // closed early: nothing
  EXPECT_EQ(PrefsManager::GetCoin(), 110);
  tool->OnClickVideoBtn();
  tool->VideoFinish(true);
  EXPECT_EQ(PrefsManager::GetCoin(), 160);
  EXPECT_FALSE(tool->IsShown());
  EXPECT_FALSE(buy->TopUpOpen);

  buy->OnClickCoinBuyBtn();
  // The top-up only brings coins. The player still has to press Buy again, which takes 150 of the
  // 160.
  EXPECT_EQ(PrefsManager::GetCoin(), 10);
  EXPECT_EQ(PrefsManager::GetBuffNum(2), 1);
}

TEST_F(LevelStartTest, WithoutAVideoTheTopUpOnlyOffersItsNotReadyButton) {
  activity->ready = false;
  tool->ShowUI(GameDefine::ToolType::VideoAddCoin, 150, nullptr, nullptr, nullptr);
  EXPECT_FALSE(tool->VideoGroup->blocksRaycasts);
  EXPECT_TRUE(tool->VideoNoGroup->blocksRaycasts);
  tool->OnClickVideoBtn();
  // Payment depends on an open request, not on the answer alone. The click before was refused for
  // lack of a video, so no request exists.
  tool->VideoFinish(true);  // a stray answer with no video asked for pays nothing
  EXPECT_EQ(activity->videos, 0);
  EXPECT_EQ(PrefsManager::GetCoin(), 0);
  activity->ready = true;
  // The screen stays open and changes its buttons when the event arrives. The ready flag is raised
  // first, so the event and a direct question give the same answer.
  Platform::OnVideoAdsStateChange.Invoke(true);
  EXPECT_TRUE(tool->VideoGroup->blocksRaycasts);
}

TEST_F(LevelStartTest, TheVideoForCoinsPaysOnceAndHidesAtThePrice) {
  PrefsManager::SetBuffTutorial(0);
  Open(20);
  PrefsManager::AddCoin(100);
  Slot(1)->OnClickBuffBtn();
  ASSERT_TRUE(buy->FreeVideoGroup->blocksRaycasts);
  buy->OnClickVideoCoinBtn();
  buy->VideoFinish(true);
  buy->VideoFinish(true);
  // The coins are credited at once, 100 + 50 = 150, while the display follows: the video button
  // has faded after 0.6 s and the label has counted up by 1.7 s.
  EXPECT_EQ(PrefsManager::GetCoin(), 150);
  Seconds(0.6f);
  EXPECT_FALSE(buy->VideoGroup->blocksRaycasts);
  Seconds(1.1f);
  EXPECT_EQ(buy->CoinLabel->text, "150");
}

TEST_F(LevelStartTest, TheFreeBoosterOfAVideoGoesToItsSlotOnce) {
  PrefsManager::SetBuffTutorial(0);
  PrefsManager::ResetBuffUITimes(3);  // the next showing is the fourth
  Open(25);
  // The draw between boosters 1 and 2 is random, so the test works with whichever slot was chosen.
  int offered = start->curvideoBuff;
  ASSERT_GE(offered, 1);  // the magnet has its stock: the offer is an empty booster
  BuffItem* slot = Slot(offered);
  EXPECT_TRUE(slot->VideoGroup->blocksRaycasts);
  slot->OnClickVideo();
  slot->VideoFinish(true);
  slot->VideoFinish(true);
  EXPECT_EQ(PrefsManager::GetBuffNum(offered), 1);
  EXPECT_TRUE(slot->IsSelectFlag);
  EXPECT_FALSE(slot->VideoGroup->blocksRaycasts);
  // Taking the gift removes the stored offer, so that reopening the screen does not give the same
  // booster away again.
  EXPECT_EQ(PrefsManager::GetCurVideoBuff(), -1);
  EXPECT_EQ(PrefsManager::GetBuffUIShowTime(), 1);
}

TEST_F(LevelStartTest, ARetryOffersAVideoAtOnceAndCloseGoesHome) {
  PrefsManager::SetBuffTutorial(0);
  PrefsManager::SetCurLevel(25);
  LevelState::Current().CurLevel = 25;
  // The hud is shown first so that its being hidden after Close means something: leaving a retry
  // closes the level behind it as well.
  hud->ShowUI();
  // Has to come before ShowUI, which decides on the offer. Without it a first showing would offer
  // nothing, since three showings without an offer come first.
  start->SetForceShowVideo();
  start->ShowUI(false, [this] { ++played; }, true);
  EXPECT_GE(start->curvideoBuff, 0);
  EXPECT_EQ(start->BtnLabel->text, "RETRY");
  EXPECT_TRUE(start->CloseGroup->blocksRaycasts);
  start->OnClickCloseBtn();
  EXPECT_FALSE(start->IsShown());
  EXPECT_FALSE(hud->IsShown());
  // The flag is good for one showing, so a later normal opening goes back to the usual rhythm.
  // Close also must not run the play callback, so played stays 0.
  EXPECT_FALSE(start->ForceShowVideo);
  EXPECT_EQ(played, 0);
}

}  // namespace
