// The gift box: shut until a watched video opens it, pays its reward once on Claim.
#include <gtest/gtest.h>

#include <optional>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "game/field/AnimationTool.h"
#include "game/data/DataManager.h"
#include "game/data/ExtraRewardData.h"
#include "game/persist/PrefsManager.h"
#include "game/scene/GamePrefabs.h"
#include "game/screens/level/UIExtraBox.h"
#include "tests/game/screens/ScreenFixture.h"
#include "tests/support/TempDataDir.h"

namespace {

// The temp data directory is emplaced before DataManager::InitData and reset only after the base
// teardown, so it outlives the canvas and the box built on it. Preferences are deleted before
// PrefsManager's cache is reset; the other way round, a value read in between could survive the
// wipe. Prefabs are registered before UIExtraBox::Create so that the box can be built from them.
class ExtraBoxTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    dir.emplace();
    PlayerPrefs::DeleteAll();
    PrefsManager::ResetCache();
    DataManager::InitData();
    RegisterGamePrefabs();
    box = UIExtraBox::Create(canvasObject);
    Step();
    box->ShowUI(false);
    // Shown compares alpha with exactly 1, so a group halfway through a fade counts as hidden.
    // These steps give the groups time to settle before a test looks at them.
    Step(20);
  }
  void TearDown() override {
    ScreenTest::TearDown();
    dir.reset();
  }
  static bool Shown(ui::CanvasGroup* g) { return g && g->alpha == 1; }
  int Props() const {
    return PrefsManager::GetShakeNum() + PrefsManager::GetTimeFreezeNum() + PrefsManager::GetTipsNum() +
           PrefsManager::GetTakeBackNum();
  }
  // Stock and coins go into one sum, so a payout of either kind shows up as a change.
  int Paid() const { return Props() + PrefsManager::GetCoin(); }

  std::optional<TempDataDir> dir;
  UIExtraBox* box = nullptr;
};

TEST_F(ExtraBoxTest, TheGiftIsAModelThatIdlesAndOpens) {
  ASSERT_NE(box->GiftBox, nullptr);
  ASSERT_NE(box->GiftAnima, nullptr);
  EXPECT_TRUE(box->GiftAnima->IsPlaying("Idle"));
  Transform* lid = box->GiftBox->transform().Find("Gift/Lid");
  ASSERT_NE(lid, nullptr);
  // The closed height is read before opening, since the later check is relative: the lid must rise
  // by more than 0.5 from wherever the model rests.
  float shut = lid->localPosition().y;
  box->OpenBoxFinish(true);
  Step(30);
  EXPECT_TRUE(box->GiftAnima->IsPlaying("OpenBox"));
  EXPECT_GT(lid->localPosition().y, shut + 0.5f) << "the lid springs off";
  Step(60);
  EXPECT_EQ(box->BoxImage->color.a, 0.f) << "the opened box gives way to the reward";
}

TEST_F(ExtraBoxTest, AnUnfinishedVideoLeavesTheBoxShutAndNoThanksStillWorks) {
  EXPECT_TRUE(Shown(box->OpenBoxBtnGroup));
  EXPECT_TRUE(Shown(box->NoThankGroup));
  EXPECT_FALSE(Shown(box->RewardGroup));
  box->OpenBoxFinish(false);
  Step(90);
  // A failed video must leave the flag down, because a set IsOpenBox would make the No Thanks
  // click below do nothing.
  EXPECT_FALSE(box->IsOpenBox);
  EXPECT_FALSE(Shown(box->RewardGroup));
  int before = Paid();
  box->OnClickNoThank();
  EXPECT_FALSE(box->IsShown());
  EXPECT_EQ(Paid(), before) << "skipping pays nothing";
}

TEST_F(ExtraBoxTest, AWatchedVideoOpensTheBoxAndClaimPaysTheDrawnRewardOnce) {
  int startProps = Props(), startCoins = PrefsManager::GetCoin();
  box->OpenBoxFinish(true);
  EXPECT_TRUE(box->IsOpenBox);
  EXPECT_FALSE(Shown(box->OpenBoxBtnGroup));
  box->OnClickNoThank();
  EXPECT_TRUE(box->IsShown()) << "once open, claim is the only way out";
  Step(int(1.5f * 60));
  ASSERT_TRUE(box->IsRewardShown());
  const auto& reward = box->CurRewardList;
  // Entries 0 to 3 are prop amounts and entry 4 is coins. The draw is random, so the test copies
  // the amounts and checks ranges, not fixed values: coins, when drawn, are a multiple of 5 from
  // 25 to 70.
  int props = reward[0] + reward[1] + reward[2] + reward[3];
  EXPECT_GT(props + reward[4], 0);
  if (reward[4] > 0) {
    EXPECT_GE(reward[4], 25);
    EXPECT_LE(reward[4], 70);
    EXPECT_EQ(reward[4] % 5, 0);
  }
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(box->rewardList[i].group), reward[i] > 0) << "slot " << i;
  EXPECT_EQ(Paid(), startProps + startCoins) << "nothing is paid before the claim";

  box->OnClickClaimBtn();
  // The second claim and the extra close both arrive after the payout. Had either paid again, the
  // two totals below would exceed the start values by twice the reward.
  box->OnClickClaimBtn();
  box->CloseUI();
  EXPECT_FALSE(box->IsShown());
  EXPECT_EQ(Props(), startProps + props);
  EXPECT_EQ(PrefsManager::GetCoin(), startCoins + reward[4]);
}

TEST_F(ExtraBoxTest, ANewShowingStartsShutWithANewDraw) {
  box->OpenBoxFinish(true);
  Step(90);
  box->OnClickClaimBtn();
  // The same box object is shown again without being rebuilt, so ShowUI itself has to clear the
  // open flag and put the groups back.
  box->ShowUI(false);
  Step(20);
  EXPECT_FALSE(box->IsOpenBox);
  EXPECT_FALSE(Shown(box->RewardGroup));
  EXPECT_FALSE(Shown(box->ClaimGroup));
  EXPECT_TRUE(Shown(box->OpenBoxBtnGroup));
}

}  // namespace
