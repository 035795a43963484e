/*
 * Checks how won stars fill the star box and how rewards are paid, first as plain arithmetic and
 * then on the star screen and the reward screen. Tests compare the player's stock before and after
 * a press, slot by slot, against the reward list that the screen holds. A video's result is
 * delivered by calling Platform::OnVideoAdsFinished by hand, after a press has set it. That
 * callback and the activity are static state in Platform, so the fixture clears both after each
 * test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/meta/MissionManager.h"
#include "game/meta/RewardRules.h"
#include "game/meta/UIReward.h"
#include "game/meta/UIStarReward.h"
#include "game/meta/UIrewardItem.h"
#include "game/platform/Activity.h"
#include "game/platform/Platform.h"
#include "game/screens/framework/RewardBoxes.h"
#include "game/screens/framework/UIManager.h"
#include "tests/game/screens/LevelFixture.h"

namespace {

using Mission = GameDefine::MissionType;

// A native side whose rewarded video is ready or not, as the test says.
class VideoActivity : public Activity {
 public:
  bool ready = true;
  // The flag is read at each call, so a test can change it while a screen is open. Calls other
  // than these two get an empty value, and no video ever reports back by itself.
  NativeValue Call(const std::string& method, const std::vector<NativeValue>&) override {
    if (method == "internalIsVideoAdsReady") return ready;
    if (method == "internalGetTimeLeft") return int64_t(0);
    return {};
  }
};

// Asks for an alpha of exactly 1, so a group that is still fading counts as not shown, as does one
// that lets touches through.
bool Shown(ui::CanvasGroup* group) { return group && group->alpha == 1 && group->blocksRaycasts; }

// Gives -1 when the table has no mission of this type, which keeps a missing mission apart from
// one with no progress.
int StoredOf(Mission type) {
  for (MissionData& m : *DataManager::GetMissionDataList())
    if (m.TypeNum == int(type)) return PrefsManager::GetMissionValue(m.ID);
  return -1;
}

// The order is that of a reward list, with coins last, so that slot i of the stock can be compared
// with slot i of what was paid.
std::array<int, 5> Stock() {
  return {PrefsManager::GetShakeNum(), PrefsManager::GetTimeFreezeNum(), PrefsManager::GetTipsNum(),
          PrefsManager::GetTakeBackNum(), PrefsManager::GetCoin()};
}

}  // namespace

TEST(RewardRules, StarsFillTheBarAndOverflowIsNotKept) {
  // The bar runs from `from` to `to`, and `kept` is what goes back into storage. When the box
  // opens, `kept` is 0; otherwise it equals `to`. With 90 stored and 25 won, the bar runs from 90
  // to 100 and nothing is carried over.
  struct Case { int stored, won, box, from, to, kept; bool opens; };
  const Case cases[] = {
      {90, 25, 100, 90, 100, 0, true},    // 15 stars past the box are lost
      {0, 30, 100, 0, 30, 30, false},
      {0, 100, 100, 0, 100, 0, true},     // exactly full opens
      {250, 49, 300, 250, 299, 299, false},
      {480, 60, 500, 480, 500, 0, true},
      {690, 10, 700, 690, 700, 0, true},
      {100, 800, 900, 100, 900, 0, true},
      {-20, 10, 100, 0, 10, 10, false},   // a negative stored count reads as none
      {950, 0, 900, 950, 900, 0, true},   // more stored than the box holds: it opens at once
  };
  for (const Case& c : cases) {
    RewardRules::StarBank bank = RewardRules::Bank(c.stored, c.won, c.box);
    EXPECT_EQ(bank.from, c.from) << c.stored << "+" << c.won << "/" << c.box;
    EXPECT_EQ(bank.to, c.to) << c.stored << "+" << c.won << "/" << c.box;
    EXPECT_EQ(bank.stored, c.kept) << c.stored << "+" << c.won << "/" << c.box;
    EXPECT_EQ(bank.opens, c.opens) << c.stored << "+" << c.won << "/" << c.box;
  }
  // The count-up runs at 14 stars a second but takes no longer than a second: 10 stars need about
  // 0.71 s, while 30 would need 2.14 s and are cut to 1.
  EXPECT_FLOAT_EQ(RewardRules::CountUpTime(90, 100), 10.f / 14);
  EXPECT_FLOAT_EQ(RewardRules::CountUpTime(0, 30), 1.f);
  // The index counts from 0, so index 3 is the fourth box.
  EXPECT_EQ(GameDefine::BoxStarNumAt(3), 700);
  EXPECT_EQ(GameDefine::BoxStarNumAt(4), 900);
  EXPECT_EQ(GameDefine::BoxStarNumAt(9), 900) << "after the fourth box every box needs 900";
}

class RewardScreenTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // The activity goes in before the screens are created, so they find a native side from the
    // start.
    Platform::SetActivity(activity);
    DataManager::InitData();
    RegisterRewardBoxes();
    GameObject::Create("Screens")->AddComponent<UIManager>();
    missions = GameObject::Create("Missions")->AddComponent<MissionManager>();
    PrefsManager::SetCurLevel(6);
    stars = UIStarReward::Create(canvasObject);
    reward = UIReward::Create(canvasObject);
    Step();
  }
  void TearDown() override {
    // The callback may still point into a screen of this test, so it must not outlive the fixture.
    Platform::OnVideoAdsFinished = nullptr;
    Platform::SetActivity(nullptr);
    LevelTest::TearDown();
  }
  // A won level worth `won` stars ends on the star screen.
  void WinWith(int stored, int won) {
    // The star screen banks the stars as it opens, so both the stored count and CurStar have to be
    // set before its ShowUI.
    PrefsManager::SetStar(stored);
    hud->ShowUI();
    hud->CurStar = won;
    stars->ShowUI();
  }
  // Platform gets a share of this object, and the fixture keeps its own so that a test can flip
  // `ready`.
  std::shared_ptr<VideoActivity> activity = std::make_shared<VideoActivity>();
  MissionManager* missions = nullptr;
  UIStarReward* stars = nullptr;
  UIReward* reward = nullptr;
};

TEST_F(RewardScreenTest, AFullBarOpensTheBoxAndStarsPastItAreLost) {
  WinWith(90, 25);
  EXPECT_EQ(PrefsManager::GetStar(), 0) << "banked as soon as the screen opens";
  EXPECT_EQ(stars->StarLabel->text, "90/100");
  // The pop takes 0.2 s and the pause 0.3 s, then half of the 10/14 s count-up passes. That should
  // land near 95, and the range 93 to 97 leaves room for a few frames.
  Seconds(0.2f + 0.3f + 0.5f * 10 / 14);
  int halfWay = std::atoi(stars->StarLabel->text.c_str());
  EXPECT_TRUE(halfWay > 92 && halfWay < 98) << stars->StarLabel->text << ": half way through the count-up";
  Seconds(1.5f);
  EXPECT_EQ(stars->StarLabel->text, "100/100");
  EXPECT_EQ(PrefsManager::GetStarBoxIndex(), 1);
  EXPECT_EQ(PrefsManager::GetBoxStarNum(), 300);
  ASSERT_TRUE(stars->IsWaitingForCollect());
  EXPECT_FALSE(stars->IsWaitingForNext());

  // Both are copied before the press, so the comparison below does not depend on what the screen
  // does to its list while paying.
  std::array<int, 5> before = Stock(), paid = stars->CurRewardList;
  int shownCells = 0;
  // A cell is to be visible exactly when its slot holds more than 0.
  for (size_t i = 0; i < 5; ++i) shownCells += Shown(stars->rewardList[i]->curGroup);
  EXPECT_EQ(shownCells, int(std::count_if(paid.begin(), paid.end(), [](int n) { return n > 0; })));
  stars->OnClickCollectBtn();
  stars->OnClickCollectBtn();  // a second tap pays nothing more
  std::array<int, 5> after = Stock();
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(after[i] - before[i], std::max(paid[i], 0)) << "slot " << i;
  // Opening the box also counts as progress for the StarBox mission, and the second tap must not
  // count again.
  EXPECT_EQ(StoredOf(Mission::StarBox), 1);
  Seconds(0.5f);
  EXPECT_TRUE(stars->IsWaitingForNext());
}

TEST_F(RewardScreenTest, ABarThatDoesNotFillOffersHomeAndNextAfterIt) {
  WinWith(0, 30);
  EXPECT_EQ(PrefsManager::GetStar(), 30);
  // The limit of 600 frames is 10 s, so a screen that never gets ready fails the time check
  // instead of hanging the run. The expected sum is 2.0 s.
  int frames = 0;
  while (!stars->IsWaitingForNext() && frames < 600) Step(), ++frames;
  // Pop 0.2 s, 0.3 s, the count-up capped at 1 s, 0.3 s, then the buttons' fade.
  EXPECT_NEAR(frames / 60.f, 0.2f + 0.3f + 1.0f + 0.3f + 0.2f, 0.1f);
  EXPECT_FALSE(stars->IsWaitingForCollect());
  EXPECT_EQ(PrefsManager::GetStarBoxIndex(), 0);
  EXPECT_EQ(stars->StarLabel->text, "30/100");
}

TEST_F(RewardScreenTest, TheStarBoxPaysTwiceOnlyWhenTheVideoIsWatched) {
  // 99 and 5 make 104, enough to fill the first box of 100.
  WinWith(99, 5);
  Seconds(3);
  ASSERT_TRUE(stars->IsWaitingForCollect());
  std::array<int, 5> before = Stock(), paid = stars->CurRewardList;
  stars->OnClickDoubleCollect();
  ASSERT_TRUE(Platform::OnVideoAdsFinished);
  Platform::OnVideoAdsFinished(false);  // skipped
  EXPECT_EQ(Stock(), before);
  EXPECT_TRUE(stars->IsWaitingForCollect()) << "a skipped video leaves the reward to collect";
  stars->OnClickDoubleCollect();
  Platform::OnVideoAdsFinished(true);
  std::array<int, 5> after = Stock();
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(after[i] - before[i], 2 * std::max(paid[i], 0)) << "slot " << i;
  // The cells must show the doubled amount too. Slots without a reward have no number to compare.
  for (size_t i = 0; i < 5; ++i) {
    if (paid[i] <= 0) continue;
    EXPECT_EQ(stars->rewardList[i]->NumLabel->text, "+ " + std::to_string(2 * paid[i])) << "slot " << i;
  }
  Platform::OnVideoAdsFinished(true);  // a late second answer pays nothing
  EXPECT_EQ(Stock(), after);
}

TEST_F(RewardScreenTest, TheRewardScreenKeepsTheBackKeyOffAndPaysByVideoOnlyOnce) {
  UIManager* manager = UIManager::Instance();
  MissionProgressData& box = (*DataManager::GetMissionProgressDataList())[1];
  std::array<int, 5> list = box.GetRewardList(), before = Stock();
  int closed = 0;
  reward->ShowUI(box, glm::vec3(0));
  reward->CloseCallBack = [&closed] { ++closed; };
  EXPECT_FALSE(manager->IsBackListnerEnable());
  Seconds(1.6f);
  EXPECT_TRUE(Shown(reward->RewardGroup));
  EXPECT_TRUE(Shown(reward->DoubleVideoGroup));
  // The flag and the event are separate: the flag answers direct questions, while the event is
  // what tells an open screen to redraw its buttons. Both are needed to make the video look gone.
  activity->ready = false;
  Platform::OnVideoAdsStateChange.Invoke(false);
  EXPECT_TRUE(Shown(reward->DoubleVideoNoGroup));
  reward->OnClickDoubleCollect();
  EXPECT_EQ(Stock(), before) << "no video ready: nothing";
  // No event follows this time, so the next press goes by what the activity answers now.
  activity->ready = true;
  reward->OnClickDoubleCollect();
  Platform::OnVideoAdsFinished(true);
  std::array<int, 5> after = Stock();
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(after[i] - before[i], 2 * list[i]) << "slot " << i;
  EXPECT_FALSE(reward->IsShown());
  EXPECT_TRUE(manager->IsBackListnerEnable());
  EXPECT_EQ(closed, 1);
  // The screen has closed and paid already, so a late press on the other button must add nothing.
  reward->OnClickCollectBtn();
  EXPECT_EQ(Stock(), after);
}

TEST_F(RewardScreenTest, EmptyCellsAreHiddenAndTakeNoRoom) {
  SpinRewardData& prize = (*DataManager::GetSpinRewardDataList())[0];
  reward->ShowUI(prize, 1);
  int shown = 0;
  for (UIrewardItem* cell : reward->rewardList) {
    shown += Shown(cell->curGroup);
    // Being invisible is not enough: a hidden cell would still take its place in the row and push
    // the visible one aside, unless the layout ignores it.
    EXPECT_EQ(cell->curlayoutE->ignoreLayout, cell->CurNum <= 0);
  }
  EXPECT_EQ(shown, 1) << "a spin prize is one kind of reward";
  reward->OnClickCollectBtn();
  EXPECT_FALSE(reward->IsShown());
}
