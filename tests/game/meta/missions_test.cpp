/*
 * Feeds the mission counters with the reports they listen for and checks what ends up stored.
 * In-level counts go through UpdateMission or field events and wait in the manager until
 * SaveMission writes them, while UpdateMissionAndSave stores at once. Other counts arise from
 * PrefsManager setters, such as spending coins. The fixture builds a world at level 5, and some
 * tests tear it down and rebuild it at another level, because the manager counts nothing below
 * level 5. The remaining tests cover claiming phases in order and table rows or stored values that
 * are out of range.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "game/core/FieldEvents.h"
#include "game/core/LevelState.h"
#include "game/data/DataManager.h"
#include "game/meta/MissionManager.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/Platform.h"
#include "tests/support/TestWorld.h"

namespace {

using Mission = GameDefine::MissionType;

}  // namespace

class MissionTest : public WorldTest {
 protected:
  // The order matters: the tables and the level are in place before the manager is created, and
  // the Step after it lets the new component start before a test sends reports.
  void SetUp() override {
    WorldTest::SetUp();
    Clock::SetLocalNow({2024, 5, 1, 9, 0, 0});
    DataManager::InitData();
    PrefsManager::SetCurLevel(5);
    missions = GameObject::Create("Missions")->AddComponent<MissionManager>();
    Step();
  }
  void TearDown() override {
    Clock::UseSystemClock();
    WorldTest::TearDown();
  }

  // The first mission of a type in the table, and one with a given target kind.
  static MissionData& Of(Mission type, int targetType = 99) {
    // The returned reference points into the live table, so it is valid only until rows are added.
    // The value 99 stands for any target, because -1 is itself a target type used by the table.
    for (MissionData& m : *DataManager::GetMissionDataList())
      if (m.TypeNum == int(type) && (targetType == 99 || m.TargetType == targetType)) return m;
    // Throwing fails the test with a clear message when the table lacks the type, where a null
    // result would crash later.
    throw std::runtime_error("no mission of type " + std::to_string(int(type)));
  }
  static int Value(Mission type, int targetType = 99) { return MissionManager::GetMissionValue(Of(type, targetType)); }

  MissionManager* missions = nullptr;
};

TEST_F(MissionTest, EveryMissionTypeAdvancesFromItsOwnReport) {
  struct Case {
    Mission type;
    int targetType;  // 99: the first mission of the type
    std::function<void(MissionManager&)> play;
    int expected;
  };
  // Builds the action for types whose report is stored at once instead of waiting for the level to
  // end.
  auto saved = [](Mission type, int value) {
    return [type, value](MissionManager& m) { m.UpdateMissionAndSave(type, -1, value, false); };
  };
  // Target type -1 takes every kind, so matching kinds 2 and 4 counts 2, but only 1 for the
  // mission that wants kind 2. Combo targets are lower limits: combos of 5 and 2 count once
  // against 3. Going from level 5 to 12 gives 7. Coins count only when spent and props only when
  // gained, so +500 and -150 give 150, and +2, +1, -1 give 3.
  const Case cases[] = {
      {Mission::MatchItem, -1, [](MissionManager&) { FieldEvents::KindMatched.Invoke(2); FieldEvents::KindMatched.Invoke(4); }, 2},
      {Mission::MatchItem, 2, [](MissionManager&) { FieldEvents::KindMatched.Invoke(2); FieldEvents::KindMatched.Invoke(4); }, 1},
      {Mission::GetStar, 99, [](MissionManager& m) { m.UpdateMission(Mission::GetStar, -1, 7); }, 7},
      {Mission::Combo, 3, [](MissionManager& m) { m.UpdateMission(Mission::Combo, 5, 1); m.UpdateMission(Mission::Combo, 2, 1); }, 1},
      {Mission::Combo, 6, [](MissionManager& m) { m.UpdateMission(Mission::Combo, 5, 1); m.UpdateMission(Mission::Combo, 6, 1); }, 1},
      {Mission::Level, 99, [](MissionManager&) { PrefsManager::SetCurLevel(12); }, 7},
      {Mission::UseProps, -1, [](MissionManager& m) { m.UpdateMission(Mission::UseProps, 0, 1); m.UpdateMission(Mission::UseProps, 3, 1); }, 2},
      {Mission::UseProps, 3, [](MissionManager& m) { m.UpdateMission(Mission::UseProps, 0, 1); m.UpdateMission(Mission::UseProps, 3, 1); }, 1},
      {Mission::UseBuffs, 99, [](MissionManager& m) { m.UpdateMission(Mission::UseBuffs, 1, 1); }, 1},
      {Mission::UseCoins, 99, [](MissionManager&) { PrefsManager::AddCoin(500); PrefsManager::AddCoin(-150); }, 150},
      {Mission::GetProps, 99, [](MissionManager&) { PrefsManager::AddTipsNum(2); PrefsManager::AddShakeNum(1); PrefsManager::AddTipsNum(-1); }, 3},
      {Mission::LogOn, 99, saved(Mission::LogOn, 1), 1},
      {Mission::FillFail, 99, saved(Mission::FillFail, 1), 1},
      {Mission::TimeOutFail, 99, saved(Mission::TimeOutFail, 1), 1},
      {Mission::UnlockShopItem, 99, [](MissionManager&) {
         // Two different items are unlocked, one count for each.
         auto& shop = *DataManager::GetShopDataList();
         PrefsManager::SetShopItemState(shop[0].ID);
         PrefsManager::SetShopItemState(shop[1].ID);
       }, 2},
      {Mission::UnlockTheme, 99, [](MissionManager&) { PrefsManager::SetThemeState((*DataManager::GetThemeDataList())[2].ID); }, 1},
      {Mission::Challenge, 99, saved(Mission::Challenge, 1), 1},
      {Mission::VideoAds, 99, [](MissionManager&) {
         Platform* bridge = GameObject::Create("Platform")->AddComponent<Platform>();
         // The callback is static and outlives the world, so a harmless one is installed for the
         // two messages and cleared afterwards. Of the two messages, only one adds to the mission.
         Platform::OnVideoAdsFinished = [](bool) {};
         bridge->HandleMessage("VideoAdsClosedCallBack", "desktop");
         bridge->HandleMessage("VideoAdsSkipCallBack", "desktop");
         Platform::OnVideoAdsFinished = nullptr;
       }, 1},
      {Mission::Spin, 99, saved(Mission::Spin, 1), 1},
      {Mission::GameTime, 99, [](MissionManager&) {
         // The unit is whole minutes, and seconds left over are carried on: 150 s stores 2 minutes
         // and keeps 30 s, and 40 s more make 70 s, one further minute. Dropping the remainder at
         // each save would give 2 instead of 3.
         LevelState& level = LevelState::Current();
         level.StartGameTime();
         Clock::Advance(150);
         level.SaveGameTime();
         Clock::Advance(40);
         level.SaveGameTime();
       }, 3},
      {Mission::Mofabang, 99, saved(Mission::Mofabang, 1), 1},
      {Mission::StarBox, 99, saved(Mission::StarBox, 1), 1},
      {Mission::ExtraBox, 99, saved(Mission::ExtraBox, 1), 1},
      {Mission::ReviveTimes, 99, saved(Mission::ReviveTimes, 1), 1},
  };
  for (const Case& c : cases) {
    // Every case gets a fresh world, so counts cannot leak from one to the next. The framework's
    // own SetUp has already run, which is why the tear-down comes first.
    TearDown();
    SetUp();
    int before = Value(c.type, c.targetType);
    c.play(*missions);
    // Writes the counts still held in the manager. For cases already stored it must add nothing,
    // or the difference below would be too large.
    missions->SaveMission();
    EXPECT_EQ(Value(c.type, c.targetType) - before, c.expected) << "mission type " << int(c.type) << " / " << c.targetType;
  }
}

TEST_F(MissionTest, NothingCountsBeforeLevelFive) {
  TearDown();
  // The base set-up is called instead of the fixture's own, which would set level 5 and open the
  // missions before the test begins.
  WorldTest::SetUp();
  DataManager::InitData();
  PrefsManager::SetCurLevel(4);
  missions = GameObject::Create("Missions")->AddComponent<MissionManager>();
  Step();
  FieldEvents::KindMatched.Invoke(2);
  // Neither way in may count: the match waits for a save, the spin would be stored directly.
  missions->UpdateMissionAndSave(Mission::Spin, -1, 1, false);
  missions->SaveMission();
  EXPECT_EQ(Value(Mission::MatchItem, -1), 0);
  EXPECT_EQ(Value(Mission::Spin), 0);
  EXPECT_EQ(PrefsManager::GetMissionFlag(), 0);

  PrefsManager::SetCurLevel(5);
  // Opens the missions by hand. The match reported before this is not made up for, so the value
  // below is 1 and not 2.
  missions->UnlockMission();
  EXPECT_EQ(PrefsManager::GetMissionFlag(), 1);
  FieldEvents::KindMatched.Invoke(2);
  missions->SaveMission();
  EXPECT_EQ(Value(Mission::MatchItem, -1), 1);
}

TEST_F(MissionTest, ALevelPastFiveReachedWithoutAWinOpensTheMissionsAtTheNextReport) {
  TearDown();
  WorldTest::SetUp();
  DataManager::InitData();
  PrefsManager::SetCurLevel(1);
  missions = GameObject::Create("Missions")->AddComponent<MissionManager>();
  Step();
  PrefsManager::SetCurLevel(8);  // a level chosen directly, not won to
  // No UnlockMission call precedes this. The report itself notices the level, opens the missions
  // and is counted too, so nothing is lost.
  missions->UpdateMissionAndSave(Mission::FillFail, -1, 1, false);
  EXPECT_EQ(Value(Mission::FillFail), 1);
  EXPECT_EQ(PrefsManager::GetMissionFlag(), 1);
}

TEST_F(MissionTest, InLevelCountsAreStoredOnceAndSurviveARestart) {
  missions->UpdateMission(Mission::GetStar, -1, 12);
  EXPECT_EQ(Value(Mission::GetStar), 0) << "kept in the level until saved";
  missions->SaveMission();
  // The first save empties the waiting counts; otherwise the stars would be stored twice and read
  // 24.
  missions->SaveMission();  // the level left from the result screen after its end saved
  EXPECT_EQ(Value(Mission::GetStar), 12);

  // These 5 stars live only in the manager destroyed next. The new one starts with nothing
  // waiting, so its save leaves 12.
  missions->UpdateMission(Mission::GetStar, -1, 5);
  GameObject::Destroy(&missions->gameObject());
  Step();
  missions = GameObject::Create("Missions")->AddComponent<MissionManager>();
  Step();
  missions->SaveMission();
  EXPECT_EQ(Value(Mission::GetStar), 12) << "an abandoned level's counts are lost, the stored ones stay";
}

TEST_F(MissionTest, PhasesAreClaimedInOrderUntilFinished) {
  MissionData& stars = Of(Mission::GetStar);  // targets 100, 400, 1200, 3000, 6000
  EXPECT_EQ(missions->CheckFinishMission(), 0);
  // 450 passes the targets 100 and 400 but not 1200, so two phases can be claimed.
  missions->UpdateMission(Mission::GetStar, -1, 450);
  missions->SaveMission();
  EXPECT_TRUE(MissionManager::CheckMissionIsComplete(stars));
  // The count is of missions with something to claim, not of phases, hence 1 although two phases
  // are due.
  EXPECT_EQ(missions->CheckFinishMission(), 1);
  // The second argument is the number of phases claimed so far, counting from 1, so phases are
  // claimed by passing 1, 2, 3 and so on.
  MissionManager::FinishMission(stars.ID, 1);
  EXPECT_TRUE(MissionManager::CheckMissionIsComplete(stars)) << "450 passes the second target too";
  MissionManager::FinishMission(stars.ID, 2);
  EXPECT_FALSE(MissionManager::CheckMissionIsComplete(stars));
  EXPECT_FALSE(MissionManager::CheckMissionIsFinish(stars));
  // This total has grown by one with each phase claimed.
  EXPECT_EQ(PrefsManager::GetTargetMissionValue(), 2);
  // The total is now 10450, beyond the last target of 6000, so the three remaining phases can be
  // claimed.
  missions->UpdateMission(Mission::GetStar, -1, 10000);
  missions->SaveMission();
  for (int state = 3; state <= 5; ++state) MissionManager::FinishMission(stars.ID, state);
  EXPECT_TRUE(MissionManager::CheckMissionIsFinish(stars));
  // A finished mission has nothing left to claim, so it also drops out of the count below.
  EXPECT_FALSE(MissionManager::CheckMissionIsComplete(stars));
  EXPECT_EQ(missions->CheckFinishMission(), 0);
}

TEST_F(MissionTest, BadRowsAreSkippedAndBadValuesClamped) {
  std::vector<MissionData>& table = *DataManager::GetMissionDataList();
  MissionData noTargets = table[0];
  // The copied row may carry targets already parsed from its text, so these are reset for the new
  // text to be read.
  noTargets.ID = 40, noTargets.TargetNum = "", noTargets.mTarget.reset();
  MissionData beyond = table[0];
  beyond.ID = MissionManager::MissionCapacity + 5;
  MissionData fewTargets = table[0];
  // Two targets in the text against five phases claimed by the row. The row stays usable, but
  // PhaseCount gives 2, so no phase without a target is reached.
  fewTargets.ID = 41, fewTargets.TargetNum = "3#9", fewTargets.mTarget.reset(), fewTargets.PhaseNum = 5;
  table.push_back(noTargets);
  table.push_back(beyond);
  table.push_back(fewTargets);
  // Taken only after all three rows are added, because growing the table can move it and leave
  // earlier pointers dangling.
  std::vector<MissionData*> usable = MissionManager::UsableMissions();
  auto has = [&](int id) {
    return std::any_of(usable.begin(), usable.end(), [id](MissionData* m) { return m->ID == id; });
  };
  EXPECT_FALSE(has(40));
  EXPECT_FALSE(has(MissionManager::MissionCapacity + 5));
  EXPECT_TRUE(has(41));
  EXPECT_TRUE(has(1));
  EXPECT_EQ(MissionManager::PhaseCount(table.back()), 2);
  // A second pass over the same bad rows, to show that the warnings are not repeated.
  MissionManager::UsableMissions();
  int rowWarnings = 0;
  for (auto& [level, line] : log.lines()) rowWarnings += line.find("MissionManager: mission ") != std::string::npos;
  EXPECT_EQ(rowWarnings, 3) << "each bad row logged once";

  // A negative stored value reads as 0, and the next report builds on that 0: the result is 1, not
  // -39.
  PrefsManager::SetMissionValue(Of(Mission::Spin).ID, -40);
  EXPECT_EQ(Value(Mission::Spin), 0);
  missions->UpdateMissionAndSave(Mission::Spin, -1, 1, false);
  EXPECT_EQ(Value(Mission::Spin), 1);
  // The three rows are taken off the end again, since the table is shared through DataManager.
  table.resize(table.size() - 3);
}
