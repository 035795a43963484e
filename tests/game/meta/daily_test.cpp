// The daily challenge calendar, the spin wheel and the free coins in the booted game, on a
// set clock: what each stores under its keys, what it pays (once), and how its rests end.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/FieldEvents.h"
#include "game/core/GameEvents.h"
#include "game/core/LevelState.h"
#include "game/data/DataManager.h"
#include "game/field/GameController.h"
#include "game/field/ItemManager.h"
#include "game/meta/ChallengeRules.h"
#include "game/meta/DayItem.h"
#include "game/meta/MissionManager.h"
#include "game/meta/SpinRules.h"
#include "game/meta/UIChaStart.h"
#include "game/meta/UIChallenge.h"
#include "game/meta/UIFreeCoin.h"
#include "game/meta/UIReward.h"
#include "game/meta/UISpin.h"
#include "game/meta/UIStarReward.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/CalendarTool.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/UIExtraBox.h"
#include "game/screens/level/UIGamePlay.h"
#include "game/screens/level/UIResult.h"
#include "game/screens/menu/UIMenu.h"
#include "tests/support/BootedGame.h"

namespace {

using Mode = GameDefine::GameMode;

// 20 March 2026 is day 79 of the year (31 + 28 + 20), which the challenge index expectations below
// rely on. Changing this date means changing those numbers and the literal keys too.
const LocalDateTime kToday{2026, 3, 20, 12, 0, 0};

// Year and month are fixed to those of kToday, so DayKey(18) is "20260318".
std::string DayKey(int day) { return CalendarTool::GetDayStr({2026, 3, day}); }

// A prize may be coins or any of the four props. Summing them lets a test check the amount paid
// without knowing which kind was given.
int Goods() {
  return PrefsManager::GetCoin() + PrefsManager::GetTakeBackNum() + PrefsManager::GetTipsNum() +
         PrefsManager::GetTimeFreezeNum() + PrefsManager::GetShakeNum();
}

// Adds up the stored value of every mission of the type and gives 0 when the table is not loaded.
// Tests compare differences, so earlier progress does not matter.
int MissionProgress(GameDefine::MissionType type) {
  int sum = 0;
  if (auto* missions = DataManager::GetMissionDataList())
    for (MissionData& m : *missions)
      if (m.TypeNum == int(type)) sum += MissionManager::GetMissionValue(m);
  return sum;
}

class DailyTest : public BootedGameTest {
 protected:
  // The clock is set after the base set-up but before Boot, so the game starts on the chosen date.
  void SetUp() override {
    BootedGameTest::SetUp();
    Clock::SetLocalNow(kToday);
  }
  // The system clock returns only after the base has torn down, so the game never sees the date
  // jump while it is closing.
  void TearDown() override {
    BootedGameTest::TearDown();
    Clock::UseSystemClock();
  }
  // Tests write their saved state before calling this, so that the booting game finds it as it
  // would find an earlier session's.
  void Boot(int level) {
    PrefsManager::SetCurLevel(level);
    BootToMenu();
    fast.RunSeconds(1);
  }
  UIChallenge* OpenCalendar() {
    Click(UIMenu::Get()->DailyBtn);
    fast.RunSeconds(0.5f);
    UIChallenge* calendar = UIChallenge::Get();
    // A fatal assertion is not possible in a function that returns a value, so a missing calendar
    // is only reported here and the caller still receives the pointer.
    EXPECT_TRUE(calendar && calendar->IsShown());
    return calendar;
  }
  // The flag alone is not enough: the field must also hold items. The result is returned rather
  // than asserted, so each caller can stop its own test.
  bool Playing() {
    return fast.RunUntil([] {
      ItemManager* field = ItemManager::Instance();
      return field && field->IsPlaying && !field->EnableList.empty();
    }, 60);
  }
  // The field cleared, as a won level ends.
  void Win() {
    if (ItemManager* field = ItemManager::Instance()) field->ClearItems();
    FieldEvents::FieldCleared.Invoke();
    // The pause goes out before the finish, the same order the loss in a later test uses.
    GameEvents::GamePauseEvent.Invoke();
    GameEvents::GameFinishedEvent.Invoke(true, false);
    // The gift box screen may not exist yet, hence the null check before IsShown.
    auto giftBox = [] { return UIExtraBox::Get() && UIExtraBox::Get()->IsShown(); };
    // A failed assertion here leaves only Win, not the calling test, which then goes on to its own
    // checks.
    ASSERT_TRUE(fast.RunUntil([&] { return UIResult::Get()->IsShown() || giftBox(); }, 30));
    if (giftBox()) UIExtraBox::Get()->OnClickNoThank();  // a counted win may bring the gift box first
    ASSERT_TRUE(fast.RunUntil([] { return UIResult::Get()->IsShown(); }, 10));
  }
};

// A stored 3 is a day won but not yet counted, and opening the calendar turns it into -1 and adds
// a point to the month. Here 5 + 2 = 7, exactly the first box's target, while the 19th with 2 wins
// adds nothing.
TEST_F(DailyTest, FinishedDaysCountOnceForTheMonthAndOpenOneBoxAtATime) {
  PrefsManager::SetMonthCurRewardNum("202603", 5);
  PrefsManager::SetChaDayTimes(DayKey(18), 3);  // two days won since the last visit
  PrefsManager::SetChaDayTimes(DayKey(20), 3);
  PrefsManager::SetChaDayTimes(DayKey(19), 2);
  Boot(12);
  int missions = MissionProgress(GameDefine::MissionType::Challenge);
  UIChallenge* calendar = OpenCalendar();
  EXPECT_EQ(PrefsManager::GetChaDayTimes(DayKey(18)), -1);
  EXPECT_EQ(PrefsManager::GetChaDayTimes(DayKey(20)), -1);
  EXPECT_EQ(PrefsManager::GetChaDayTimes(DayKey(19)), 2) << "a day in progress stays";
  EXPECT_EQ(PrefsManager::GetMonthCurRewardNum("202603"), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("Day20260318"), -1) << "stored under the progress store's keys";
  EXPECT_EQ(PlayerPrefs::GetInt("Day20260319"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("Month202603"), 7);
  // Each newly counted day is reported to the missions once, so two days move the sum by two.
  EXPECT_EQ(MissionProgress(GameDefine::MissionType::Challenge), missions + 2);
  EXPECT_TRUE(calendar->IsShowFly);
  calendar->OnClickCloseBtn();
  // The close request is dropped while the flag is in the air, because the box is opened only
  // after that flight.
  EXPECT_TRUE(calendar->IsShown()) << "no closing while the flag flies";

  ASSERT_TRUE(fast.RunUntil([] { return UIReward::Get()->IsShown(); }, 6)) << "the 7-point box opens";
  // Box keys are the month followed by the box index. The state is already stored when the reward
  // shows, before anything is collected.
  EXPECT_EQ(PrefsManager::GetMonthBoxState("202603_0"), 1);
  EXPECT_EQ(PrefsManager::GetMonthBoxState("202603_1"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("MonthBox202603_0"), 1);
  EXPECT_FALSE(calendar->IsShowFly);
  // Read after the box has opened but before collecting, so the rise below comes from the collect
  // step.
  int before = Goods();
  fast.RunSeconds(1.5f);
  UIReward::Get()->OnClickCollectBtn();
  fast.RunSeconds(1);
  EXPECT_GT(Goods(), before) << "the month box pays";

  calendar->OnClickCloseBtn();
  fast.RunSeconds(0.5f);
  OpenCalendar();
  // The wait matters: four seconds give a wrongly repeated count or box the time to appear before
  // the checks.
  fast.RunSeconds(4);
  EXPECT_EQ(PrefsManager::GetMonthCurRewardNum("202603"), 7) << "a counted day counts once";
  EXPECT_FALSE(UIReward::Get()->IsShown()) << "an opened box stays open";
  EXPECT_TRUE(Shown(calendar->FinishGroup)) << "today is finished: replay only";
}

TEST_F(DailyTest, APastDayIsUnlockedByAVideoAndStartsAtOnce) {
  Boot(12);
  UIChallenge* calendar = OpenCalendar();
  EXPECT_TRUE(Shown(calendar->PlayGroup)) << "today is free";
  // The call goes straight to the calendar, past any cell, so the refusal of future days must lie
  // in OnSelectDay itself.
  calendar->OnSelectDay({2026, 3, 21});
  EXPECT_EQ(calendar->CurSelectDay, (LocalDateTime{2026, 3, 20})) << "tomorrow cannot be chosen";
  ASSERT_EQ(calendar->allDayItems.size(), size_t(ChallengeRules::MaxDayItems));

  // The cell index is the first weekday plus the day less one. March 2026 starts on a Sunday, so
  // FirstWeekDay is 0 and the 19th is cell 18.
  Click(calendar->allDayItems[size_t(calendar->FirstWeekDay + 18)]->ClickObj);  // the 19th, a copied cell
  EXPECT_FALSE(Shown(calendar->PlayGroup));
  EXPECT_TRUE(Shown(calendar->VideosGroup));
  // The video button group is checked after a couple of frames, not at once after the selection.
  fast.Step(2);
  EXPECT_TRUE(Shown(calendar->FreeVideoGroup));
  Click(calendar->FreeVideoBtn);
  ASSERT_TRUE(Playing()) << "the video unlocks the day and its first challenge starts";
  // The unlock is stored per day, under a key apart from the win count.
  EXPECT_EQ(PlayerPrefs::GetInt("VideoDay20260319"), 1);
  int starts = 0;
  // The address of the counter serves as the listener's owner. It must be removed before the
  // counter goes out of scope, since the lambda holds a reference to it.
  FieldEvents::ChallengeSet.Add([&starts](const DailyChallengeData&) { ++starts; }, &starts);
  calendar->VideoFinish(true);  // a stray second callback
  fast.Step(2);
  FieldEvents::ChallengeSet.RemoveAll(&starts);
  EXPECT_EQ(starts, 0) << "the level is not started again";
  EXPECT_FALSE(calendar->IsShown());
  const LevelState& level = LevelState::Current();
  auto* records = DataManager::GetDailyChallengeDataList();
  ASSERT_NE(level.CurChallengeData, nullptr);
  // 19 March is day 78, so the record is (77 * 3 + 0) modulo the table size. Addresses are
  // compared: the level points into the table itself instead of holding a copy.
  EXPECT_EQ(level.CurChallengeData, &(*records)[size_t(ChallengeRules::ChallengeIndex(78, 0, int(records->size())))]);
  EXPECT_EQ(level.DayOfYear, 78);
  EXPECT_EQ(level.CurGameMode, Mode::ChallengeClear);
}

TEST_F(DailyTest, TheArrowsStopAtThisMonthAndElevenMonthsBack) {
  Boot(12);
  UIChallenge* calendar = OpenCalendar();
  EXPECT_FALSE(Shown(calendar->RightGroup));
  EXPECT_TRUE(Shown(calendar->LeftGroup));
  // Eleven steps back from March 2026 end at April 2025.
  for (int i = 0; i < 11; ++i) calendar->OnClickLeftBtn();
  EXPECT_EQ(calendar->MonthLabel->text, "April 2025");
  EXPECT_FALSE(Shown(calendar->LeftGroup));
  // Called directly because the arrow is hidden by now; the limit has to hold in the handler as
  // well.
  calendar->OnClickLeftBtn();
  EXPECT_EQ(calendar->MonthLabel->text, "April 2025") << "no page before the earliest";
  EXPECT_EQ(calendar->CurSelectDay, (LocalDateTime{2025, 4, 1})) << "another month selects its first day";
  EXPECT_EQ(calendar->DaysInMonth, 30);
  for (int i = 0; i < 11; ++i) calendar->OnClickRightBtn();
  EXPECT_EQ(calendar->MonthLabel->text, "March 2026");
  EXPECT_EQ(calendar->CurSelectDay.day, 20) << "back on this month, today is selected";
}

TEST_F(DailyTest, TheDaysChallengesArePlayedInOrderAndALossChangesNothing) {
  Boot(12);
  UIChallenge* calendar = OpenCalendar();
  Click(calendar->PlayBtn);
  ASSERT_TRUE(Playing());
  EXPECT_EQ(LevelState::Current().CurGameMode, Mode::ChallengeClear);
  Win();
  // One win moves the day's count from 0 to 1, and that count picks the next challenge.
  EXPECT_EQ(PrefsManager::GetChaDayTimes(DayKey(20)), 1);
  UIResult::Get()->OnClickCollectBtn();
  UIStarReward* stars = UIStarReward::Get();
  ASSERT_TRUE(fast.RunUntil([stars] { return stars->IsShown() && stars->IsWaitingForNext(); }, 20));
  stars->OnClickNextBtn();
  ASSERT_TRUE(Playing());
  // The count of 1 moves the index one record on, and that record has the other mode.
  EXPECT_EQ(LevelState::Current().CurGameMode, Mode::ChallengeMidClear) << "the day's second challenge";

  GameEvents::GamePauseEvent.Invoke();
  // The first argument is now false, a loss. The count must stay at 1 so that the same challenge
  // is offered again.
  GameEvents::GameFinishedEvent.Invoke(false, true);
  ASSERT_TRUE(fast.RunUntil([] { return UIResult::Get()->IsShown(); }, 10));
  EXPECT_EQ(PrefsManager::GetChaDayTimes(DayKey(20)), 1);
  UIResult::Get()->OnClickHomeBtn();
  ASSERT_TRUE(fast.RunUntil([calendar] { return calendar->IsShown(); }, 10)) << "home leads back to the calendar";
  EXPECT_EQ(calendar->CurSliderLabel->text, "1/3");
}

TEST_F(DailyTest, TheStarTargetWaitsForItsStartPopUp) {
  // Two wins stored make the next start the day's third challenge, the one with the star target.
  PrefsManager::SetChaDayTimes(DayKey(20), 2);
  Boot(12);
  UIChallenge* calendar = OpenCalendar();
  calendar->OnClickPlayBtn();
  UIChaStart* start = UIChaStart::Get();
  ASSERT_TRUE(fast.RunUntil([start] { return start->IsShown(); }, 60));
  EXPECT_EQ(LevelState::Current().CurGameMode, Mode::ChallengeStar);
  EXPECT_EQ(start->StarLabel->text, std::to_string(LevelState::Current().CurChallengeData->GetStarTarget()));
  // Two seconds pass untouched to show that the pause lasts until the button is pressed, not just
  // for the first frames.
  fast.RunSeconds(2);
  EXPECT_TRUE(UIGamePlay::Get()->IsPause) << "the clock waits for Play";
  EXPECT_EQ(UIManager::curUIType, UITYPE::ChaStart);
  Click(start->PlayBtn);
  EXPECT_FALSE(start->IsShown());
  EXPECT_FALSE(UIGamePlay::Get()->IsPause);
  EXPECT_EQ(UIManager::curUIType, UITYPE::GAMEPLAY);
}

TEST_F(DailyTest, AnUnknownGameTypeIsPlayedAsAClearChallenge) {
  Boot(12);
  // The loaded table is changed in memory after booting. Day 79 with no wins gives the record at
  // (78 * 3) modulo the table size, which is the one today's Play will use.
  auto* records = DataManager::GetDailyChallengeDataList();
  (*records)[size_t(ChallengeRules::ChallengeIndex(79, 0, int(records->size())))].GameType = 9;
  UIChallenge* calendar = OpenCalendar();
  calendar->OnClickPlayBtn();
  ASSERT_TRUE(Playing()) << "the level still starts";
  EXPECT_EQ(LevelState::Current().CurGameMode, Mode::ChallengeClear);
  // The unknown type falls back to the clear mode and leaves an error in the log, so bad data is
  // noticed without blocking the player.
  EXPECT_TRUE(log.Contains("unknown game type 9", Log::Level::Error));
}

TEST_F(DailyTest, TheWheelPaysTheDrawnPrizeOnceForEachSpinThenRestsTwelveHours) {
  Boot(8);
  Click(UIMenu::Get()->SpinBtn);
  UISpin* wheel = UISpin::Get();
  ASSERT_TRUE(wheel->IsShown());
  EXPECT_TRUE(Shown(wheel->SpinGroup));
  int spins = MissionProgress(GameDefine::MissionType::Spin);

  // The first pass uses the free spin, the second the video spin it leaves behind. Both go through
  // the same checks.
  for (int spin = 0; spin < 2; ++spin) {
    SCOPED_TRACE(spin == 0 ? "free spin" : "video spin");
    int before = Goods();
    if (spin == 0) {
      Click(wheel->SpinBtn);
      // Ignored while the wheel turns. A second draw would show up below as a wrong amount or an
      // extra mission step.
      wheel->OnClickSpinBtn();  // a second press while it turns
    } else {
      ASSERT_TRUE(Shown(wheel->VideosGroup));
      Click(wheel->FreeVideoBtn);
      fast.Step(3);
      wheel->VideoFinish(true);  // a stray second callback
    }
    ASSERT_TRUE(wheel->IsSpining);
    wheel->OnClickCloseBtn();
    EXPECT_TRUE(wheel->IsShown()) << "no closing while it turns";
    ASSERT_TRUE(fast.RunUntil([] { return UIReward::Get()->IsShown(); }, 13));
    ASSERT_NE(wheel->TargetRewardData, nullptr);
    // TargetRewardData points into the prize list, so subtracting the list's start gives the prize
    // index.
    int prize = int(wheel->TargetRewardData - DataManager::GetSpinRewardDataList()->data());
    EXPECT_EQ(SpinRules::SectorAt(wheel->WheelAngle()), prize) << "the wheel stands on the prize";
    fast.RunSeconds(1);
    UIReward::Get()->OnClickCollectBtn();
    fast.RunSeconds(1);
    // An exact match, not just a rise, is what proves that neither the second press nor the stray
    // callback paid again.
    EXPECT_EQ(Goods() - before, wheel->TargetRewardData->RewardNum) << "paid once";
    EXPECT_EQ(MissionProgress(GameDefine::MissionType::Spin), spins + spin + 1);
  }
  // With both spins used the count is 0 again, and it is the stored start time that keeps the
  // wheel closed.
  EXPECT_EQ(PrefsManager::GetCurSpinTimes(), 0);
  EXPECT_EQ(PrefsManager::GetSpinCountTime(), Clock::LocalSeconds()) << "the rest began with the video spin";
  EXPECT_TRUE(Shown(wheel->FinishGroup));

  wheel->OnClickCloseBtn();
  // One second short of 43200, so that the countdown can be watched reaching its end on an open
  // screen.
  Clock::Advance(43199);
  wheel->ShowUI();
  EXPECT_EQ(wheel->TimeLabel->text, "00:00:01");
  // Slightly more than the one second left, enough for the screen to switch by itself without
  // being reopened.
  fast.RunSeconds(1.2f);
  EXPECT_TRUE(Shown(wheel->SpinGroup)) << "12 hours on, the free spin is back";
  EXPECT_FALSE(Shown(wheel->FinishGroup));
}

TEST_F(DailyTest, AClockSetBeforeTheLastSpinRestsTwelveHoursFromNow) {
  // A start three days ahead is what remains after the clock is set back. Counted plainly, the
  // rest would be 84 hours.
  PrefsManager::SetSpinCountTime(Clock::LocalSeconds() + 86400 * 3);
  Boot(8);
  UISpin* wheel = UISpin::Get();
  wheel->ShowUI();
  EXPECT_TRUE(Shown(wheel->FinishGroup));
  EXPECT_EQ(wheel->TimeLabel->text, "12:00:00");
  EXPECT_TRUE(log.Contains("the clock is before the last spin", Log::Level::Warning));
  // The stored start is moved to the present, so the countdown then runs normally instead of
  // standing at 12 hours until the old time comes round.
  EXPECT_EQ(PrefsManager::GetSpinCountTime(), Clock::LocalSeconds());
}

TEST_F(DailyTest, FiveCoinVideosPayThenTheOfferClosesUntilMidnight) {
  // One hour before midnight, so that advancing 3600 seconds later crosses into the next day. It
  // replaces the noon set by the fixture and must come before Boot.
  Clock::SetLocalNow({2026, 3, 20, 23, 0, 0});
  Boot(10);
  Click(UIMenu::Get()->FreeCoinBtn);
  UIFreeCoin* coins = UIFreeCoin::Get();
  ASSERT_TRUE(coins->IsShown());
  for (int video = 1; video <= 5; ++video) {
    SCOPED_TRACE(video);
    int before = PrefsManager::GetCoin();
    fast.Step(2);
    ASSERT_TRUE(Shown(coins->FreeVideoGroup));
    Click(coins->FreeVideoBtn);
    fast.RunSeconds(2);
    // This holds for the fifth video too: its box has only opened and is collected further down.
    EXPECT_EQ(PrefsManager::GetCoin() - before, 60);
    EXPECT_EQ(PrefsManager::GetCurFreeCoinTimes(), video);
    if (video == 3) {
      EXPECT_FLOAT_EQ(coins->SliderSp->value(), 0.6f);
      // The label counts what is left: after three of five videos it reads 2/5, while the bar
      // shows the three done.
      EXPECT_NE(coins->VideoLabel.front()->text.find("2/5"), std::string::npos);
    }
  }
  EXPECT_TRUE(UIReward::Get()->IsShown()) << "the fifth also opens a box";
  // The day is written when the ladder is completed. It is what tells the next visit whether
  // midnight has passed.
  EXPECT_EQ(PrefsManager::GetFreeCoinDay(), GameDefine::GetSystemDay());
  EXPECT_TRUE(Shown(coins->OkGroup));
  EXPECT_FALSE(Shown(coins->VideosGroup));
  int before = PrefsManager::GetCoin();
  // The offer is closed, so a late callback must neither pay nor move the count.
  coins->VideoFinish(true);  // a stray callback after the fifth
  fast.RunSeconds(1);
  EXPECT_EQ(PrefsManager::GetCoin(), before) << "nothing more today";
  // Less than an hour is left until midnight. Only the leading digits are compared, as the seconds
  // depend on how long the steps above took.
  EXPECT_EQ(coins->TimeLabel->text.substr(0, 4), "00:5") << coins->TimeLabel->text;

  fast.RunSeconds(2);
  UIReward::Get()->OnClickCollectBtn();
  fast.RunSeconds(1);
  coins->CloseUI();
  // It is now the 21st, so the stored day is yesterday's and the ladder starts from 0, just as in
  // the rules test for a fifth video watched the day before.
  Clock::Advance(3600);
  coins->ShowUI();
  EXPECT_TRUE(Shown(coins->VideosGroup)) << "after midnight the ladder starts again";
  EXPECT_EQ(coins->CurVideoTimes, 0);
}

}  // namespace
