/*
 * Checks the mission bar's arithmetic on its own, then the mission screen together with a mission
 * manager, a UI manager and the reward screen. A test puts progress into the missions or straight
 * into PrefsManager, opens the screen, and reads back rows, labels and stored values. Claiming a
 * row pays coins and raises a total shared by the missions; when that total meets a threshold, the
 * reward screen follows after a delay and collecting there moves the bar on.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/meta/MissionItem.h"
#include "game/meta/MissionManager.h"
#include "game/meta/MissionRules.h"
#include "game/meta/UIMission.h"
#include "game/meta/UIReward.h"
#include "game/persist/PrefsManager.h"
#include "game/screens/framework/RewardBoxes.h"
#include "game/screens/framework/UIManager.h"
#include "tests/game/screens/ScreenFixture.h"

namespace {

using Mission = GameDefine::MissionType;

// Each target gets a row whose ID is its position counted from 1: {5, 15} becomes "1" with target
// 5 and "2" with target 15. The order given is kept, so the caller lists the targets rising.
std::vector<MissionProgressData> Thresholds(std::initializer_list<int> targets) {
  std::vector<MissionProgressData> table;
  for (int t : targets) {
    MissionProgressData p;
    p.ID = std::to_string(table.size() + 1);
    p.Target = t;
    p.Coin = 10;
    table.push_back(p);
  }
  return table;
}

}  // namespace

TEST(MissionRules, TheBarWalksTheThresholdsOnceAndStaysFull) {
  std::vector<MissionProgressData> table = Thresholds({5, 15});
  struct Case { int total, value, target; bool box; };
  // Meeting a threshold moves straight on to the next: a total of 5 reads 5 of 15. Past the last
  // one the value is held at 15, even for a total of 40, and the box is gone.
  for (Case c : {Case{0, 0, 5, true}, Case{4, 4, 5, true}, Case{5, 5, 15, true}, Case{14, 14, 15, true},
                 Case{15, 15, 15, false}, Case{40, 15, 15, false}}) {
    MissionRules::Bar bar = MissionRules::TargetBar(c.total, table);
    EXPECT_EQ(bar.value, c.value) << c.total;
    EXPECT_EQ(bar.target, c.target) << c.total;
    EXPECT_EQ(bar.boxShown, c.box) << c.total;
  }
  std::vector<MissionProgressData> none;
  EXPECT_EQ(MissionRules::TargetBar(3, none).record, nullptr);
}

class MissionScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    DataManager::InitData();
    RegisterRewardBoxes();
    GameObject::Create("Screens")->AddComponent<UIManager>();
    PrefsManager::SetCurLevel(5);
    missions = GameObject::Create("Missions")->AddComponent<MissionManager>();
    screen = UIMission::Create(canvasObject);
    reward = UIReward::Create(canvasObject);
    Step();
  }
  void Seconds(float s) { Step(int(s * 60 + 0.5f)); }
  // Rows that are switched off are skipped, so null means that no visible row shows this mission,
  // even if ItemList still holds one.
  MissionItem* RowOf(int id) {
    for (MissionItem* row : screen->ItemList)
      if (row->ID == id && row->gameObject().activeSelf()) return row;
    return nullptr;
  }
  // Hands out the entry in DataManager's own table, not a copy. The reference is good only until
  // the table grows, so look the mission up again after a push_back.
  static MissionData& Of(Mission type) {
    for (MissionData& m : *DataManager::GetMissionDataList())
      if (m.TypeNum == int(type)) return m;
    throw std::runtime_error("no mission");
  }
  MissionManager* missions = nullptr;
  UIMission* screen = nullptr;
  UIReward* reward = nullptr;
};

TEST_F(MissionScreenTest, ClaimableRowsComeFirstAndFinishedOnesLast) {
  MissionData& stars = Of(Mission::GetStar);
  MissionData& spins = Of(Mission::Spin);
  missions->UpdateMission(Mission::GetStar, -1, 150);
  missions->SaveMission();
  // A state equal to PhaseNum means that each phase has been claimed, which makes the mission
  // finished.
  PrefsManager::SetMissionState(spins.ID, spins.PhaseNum);
  screen->ShowUI();
  size_t rows = MissionManager::UsableMissions().size();
  ASSERT_GE(screen->ItemList.size(), rows);
  EXPECT_EQ(screen->ItemList.front()->ID, stars.ID) << "the only claimable mission leads";
  EXPECT_EQ(screen->ItemList[rows - 1]->ID, spins.ID) << "the finished one closes the list";
  MissionItem* row = RowOf(stars.ID);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->IsCompleteFlag);
  EXPECT_EQ(row->ProgressLabel->text, "150/100");
  EXPECT_EQ(row->DecLabel->text, "Collect 100 stars");
  EXPECT_EQ(row->rewardNum, stars.GetRewardValue(0));
  EXPECT_EQ(RowOf(spins.ID)->FinishGroup->alpha, 1);
}

TEST_F(MissionScreenTest, ClaimingPaysThePhaseAndTheFifthClaimOpensTheBox) {
  std::vector<MissionProgressData>& table = *DataManager::GetMissionProgressDataList();
  ASSERT_EQ(table.front().Target, 5);
  // Four earlier claims leave the total one short of the first threshold, so the next claim is the
  // fifth.
  for (int i = 0; i < 4; ++i) PrefsManager::SetTargetMissionValue(1);
  MissionData& stars = Of(Mission::GetStar);
  missions->UpdateMission(Mission::GetStar, -1, 500);
  missions->SaveMission();
  screen->ShowUI();
  EXPECT_EQ(screen->TargetLabel->text, "4/5");
  int coins = PrefsManager::GetCoin();
  MissionItem* row = RowOf(stars.ID);
  row->OnClickCollectBtn();
  EXPECT_EQ(PrefsManager::GetMissionState(stars.ID), 1);
  EXPECT_EQ(PrefsManager::GetCoin(), coins + stars.GetRewardValue(0));
  EXPECT_EQ(screen->TargetLabel->text, "5/5");
  EXPECT_TRUE(screen->isShowBox);
  EXPECT_TRUE(row->IsCompleteFlag) << "500 stars pass the second target too";
  // The row could still be claimed, so only the pending box can be what refuses this press; the
  // state stays at 1.
  row->OnClickCollectBtn();
  EXPECT_EQ(PrefsManager::GetMissionState(stars.ID), 1) << "no claim while the box is about to open";
  screen->OnClickCloseBtn();
  EXPECT_TRUE(screen->IsShown()) << "nor closing";

  Seconds(1.1f);
  EXPECT_FALSE(screen->isShowBox);
  EXPECT_TRUE(reward->IsShown());
  Seconds(1.6f);
  int before = PrefsManager::GetCoin();
  reward->OnClickCollectBtn();
  // Slot 4 of a reward list is the coin slot.
  EXPECT_EQ(PrefsManager::GetCoin(), before + table.front().GetRewardList()[4]);
  EXPECT_EQ(screen->TargetLabel->text, "5/15") << "the bar moves on when the box is collected";

  screen->OnClickCloseBtn();
  EXPECT_FALSE(screen->IsShown());
  EXPECT_EQ(UIManager::curUIType, UITYPE::MENU);
}

TEST_F(MissionScreenTest, ABadMissionRowIsLeftOutAndTheScreenStillOpens) {
  std::vector<MissionData>& table = *DataManager::GetMissionDataList();
  MissionData broken = table[0];
  // The copy brings along table[0]'s mRewardValue. It is cleared with the text, so that the good
  // row's value does not stand in for the broken one.
  broken.ID = 50, broken.RewardNum = "", broken.mRewardValue.reset();
  table.push_back(broken);
  // A negative stored value has to read as no progress, 0 of 3, and must not cost the mission its
  // row.
  PrefsManager::SetMissionValue(Of(Mission::Spin).ID, -9);
  screen->ShowUI();
  EXPECT_TRUE(screen->IsShown());
  EXPECT_EQ(RowOf(50), nullptr);
  ASSERT_NE(RowOf(Of(Mission::Spin).ID), nullptr);
  EXPECT_EQ(RowOf(Of(Mission::Spin).ID)->ProgressLabel->text, "0/3");
  // The list belongs to DataManager and not to the fixture, so the added row is taken out again.
  table.pop_back();
}
