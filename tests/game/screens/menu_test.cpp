/*
 * Drives the menu screen from stored preferences, a pinned local clock and loaded mission data,
 * then reads back what it shows and stores. Most tests go through ShowAtLevel, which writes the
 * level, unlocks missions and refreshes the menu, so one test can walk through several levels on
 * the same menu object. Time moves only when a test advances the clock or writes an older
 * timestamp. The rules behind the markers are also called directly on MenuRules with plain
 * numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/field/RotateSelf.h"
#include "game/persist/PrefsManager.h"
#include "game/screens/framework/UIManager.h"
#include "game/data/DataManager.h"
#include "game/meta/MissionManager.h"
#include "game/screens/menu/MenuRules.h"
#include "game/screens/menu/UIMenu.h"
#include "tests/game/screens/ScreenFixture.h"

class MenuTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // Noon leaves room on both sides: 11 hours later is still the same date, and 13 hours later is
    // not.
    Clock::SetLocalNow({2024, 3, 10, 12, 0, 0});
    DataManager::InitData();
    missions = GameObject::Create("Missions")->AddComponent<MissionManager>();
    menu = UIMenu::Create(canvasObject);
  }
  void TearDown() override {
    Clock::UseSystemClock();
    ScreenTest::TearDown();
  }
  void ShowAtLevel(int level) {
    PrefsManager::SetCurLevel(level);
    // The level is stored first, so that the unlocking and the refresh both run with it in place.
    missions->UnlockMission();
    menu->ShowUI();
  }
  // Log-ons the missions have stored.
  int logOns() const {
    // Takes the first mission of the log-on type; -1 tells a missing mission from a count of 0.
    for (MissionData& mission : *DataManager::GetMissionDataList())
      if (mission.TypeNum == int(GameDefine::MissionType::LogOn)) return PrefsManager::GetMissionValue(mission.ID);
    return -1;
  }
  MissionManager* missions = nullptr;
  UIMenu* menu = nullptr;
};

TEST_F(MenuTest, EntriesOpenByLevel) {
  struct Case { int level; bool missions, spin, freeCoins, daily; };
  for (Case c : {Case{4, false, false, false, false}, Case{5, true, false, false, false},
                 Case{7, true, true, false, false}, Case{9, true, true, true, false}, Case{10, true, true, true, true}}) {
    ShowAtLevel(c.level);
    // The lock groups read the other way round: they cover a closed entry, so open means alpha 0
    // here and for the daily challenge, but 1 for spin and free coins.
    EXPECT_EQ(menu->MissionLockGroup->alpha, c.missions ? 0 : 1) << c.level;
    EXPECT_EQ(menu->SpinGroup->alpha, c.spin ? 1 : 0) << c.level;
    EXPECT_EQ(menu->FreeCoinGroup->alpha, c.freeCoins ? 1 : 0) << c.level;
    EXPECT_EQ(menu->DailyLockGroup->alpha, c.daily ? 0 : 1) << c.level;
    EXPECT_EQ(MenuRules::DailyOpen(c.level), c.daily) << c.level;
  }
  ShowAtLevel(4);
  EXPECT_EQ(menu->MissionUnlockLabel->text, "Lv.5");
}

TEST_F(MenuTest, LogOnCountsOnceADayFromLevelFive) {
  ShowAtLevel(4);
  EXPECT_EQ(logOns(), 0);
  // A leftover count, so that the 0 below proves the day's first log-on cleared it.
  PrefsManager::SetCurFreeCoinTimes(3);
  ShowAtLevel(5);
  menu->ShowUI();
  EXPECT_EQ(logOns(), 1);
  EXPECT_EQ(PrefsManager::GetCurFreeCoinTimes(), 0);
  Clock::Advance(11 * 3600);  // 23:00, same day
  menu->ShowUI();
  EXPECT_EQ(logOns(), 1);
  // 23:00 plus two hours is 01:00: only 13 hours after the first log-on, yet it counts, because
  // the date decides.
  Clock::Advance(2 * 3600);  // the next day
  menu->ShowUI();
  EXPECT_EQ(logOns(), 2);
}

TEST_F(MenuTest, LogOnResetsTheSpinsHalfADayAfterTheLastCount) {
  int64_t now = GameDefine::GetSystemTime();
  struct Case { int64_t ago; int spinsAfter; };
  // Half a day is 43200 s; one second less keeps both spins.
  for (Case c : {Case{43199, 2}, Case{43200, 0}}) {
    // Forgets the counted day, so that the second round logs on afresh instead of being skipped as
    // already counted.
    PrefsManager::SetLogOnDay(0);
    PrefsManager::SetCurSpinTimes(2);
    PrefsManager::SetSpinCountTime(now - c.ago);
    ShowAtLevel(7);
    EXPECT_EQ(PrefsManager::GetCurSpinTimes(), c.spinsAfter) << c.ago;
  }
}

TEST_F(MenuTest, SpinMarkerShowsWhenTheWheelIsReady) {
  int64_t now = GameDefine::GetSystemTime();
  // The wait is 43200 s less the time gone by: 43199 leaves 1, and a finished wait reads -1, not
  // 0.
  EXPECT_EQ(MenuRules::SpinRemainTime(now, now - 43199), 1);
  EXPECT_EQ(MenuRules::SpinRemainTime(now, now - 43200), -1);
  PrefsManager::SetSpinCountTime(now - 43200);
  ShowAtLevel(7);
  EXPECT_EQ(menu->SpinTips->alpha, 1);
  EXPECT_TRUE(menu->SpinRotateAnima->enabled());
  PrefsManager::SetSpinCountTime(now - 100);
  menu->RefreshSpin();
  EXPECT_EQ(menu->SpinTips->alpha, 0);
  EXPECT_FALSE(menu->SpinRotateAnima->enabled());
}

TEST(MenuRules, StoreMarkerShowsWhenTheNextPriceIsAffordable) {
  struct Case { std::vector<int> prices; int owned, coins; bool shown; };
  // Prices count from the cheapest up, whatever their order in the list: with one owned the next
  // costs 200, with none owned 100. Owning all three, or an empty list, leaves nothing to buy.
  const Case cases[] = {
      {{300, 100, 200}, 1, 200, true},
      {{300, 100, 200}, 1, 199, false},
      {{300, 100, 200}, 0, 100, true},
      {{300, 100, 200}, 3, 5000, false},
      {{}, 0, 5000, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MenuRules::ShopTipsShown(c.prices, c.owned, c.coins), c.shown) << c.owned << " owned, " << c.coins;
}

TEST_F(MenuTest, MissionsIgnoreClicksBelowLevelFive) {
  ShowAtLevel(4);
  menu->OnClickMissionBtn();
  EXPECT_EQ(UIManager::curUIType, UITYPE::MENU);
  auto tilt = [&] {
    // A small tilt to the other side may read as 359 degrees, so the distance to 360 counts as
    // well as the distance to 0.
    float z = menu->MissionBtn->transform().localEulerAngles().z;
    return std::min(std::abs(z), std::abs(z - 360));
  };
  Step(9);
  EXPECT_GT(tilt(), 1.f) << "the locked button wiggles";
  Step(30);
  EXPECT_LT(tilt(), 0.01f) << "and comes to rest upright";
}
