// The pause screen and the advert break: the clock stands still while paused, the way out
// shows an advert only after 30 s of play, and the break comes every 120 s of play, never
// during a pause, and always ends.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/LevelState.h"
#include "game/core/Links.h"
#include "game/field/ItemBase.h"
#include "game/field/ItemContainer.h"
#include "game/field/ItemManager.h"
#include "game/platform/Activity.h"
#include "game/platform/AdPacing.h"
#include "game/platform/Platform.h"
#include "game/screens/framework/UIBlack.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/BonusTimeRules.h"
#include "game/screens/level/UIBonusTime.h"
#include "game/screens/level/UILevelStart.h"
#include "game/screens/level/UIPause.h"
#include "tests/game/screens/LevelFixture.h"

namespace {

// Answers the platform's question whether an interstitial is ready and counts the ones shown;
// other calls get an empty value. Clearing ready lets a test leave the pause without an advert.
class AdvertActivity : public Activity {
 public:
  int interstitials = 0;
  bool ready = true;
  NativeValue Call(const std::string& method, const std::vector<NativeValue>&) override {
    if (method == "internalShowInterstitialAdsReady") return ready;
    if (method == "internalShowAdsInterstitial") ++interstitials;
    return {};
  }
};

class PauseTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    Platform::SetActivity(activity);
    manager = canvasObject->AddComponent<UIManager>();
    manager->uiblack = UIBlack::Create(canvasObject);
    ads = GameObject::Create("Ads")->AddComponent<AdPacing>();
    pause = UIPause::Create(canvasObject);
    start = UILevelStart::Create(canvasObject);
    bonus = UIBonusTime::Create(canvasObject);
    field = GameObject::Create("Field")->AddComponent<ItemManager>();
    // Twenty live objects on the field; the wand test adds ten more to reach the 30 its timing is
    // worked out for.
    for (int i = 0; i < 20; ++i)
      field->EnableList.push_back(GameObject::Create("Item", &field->gameObject())->AddComponent<ItemBase>());
    // The saved level and the level being played are separate values; the level-one restart test
    // changes only the second.
    PrefsManager::SetCurLevel(5);
    LevelState::Current().CurLevel = 5;
    input->IsGamePlaying = true;
    Step();
  }
  void TearDown() override {
    Platform::SetActivity(nullptr);
    LevelTest::TearDown();
  }
  // Presses the button on the level screen and gives the pause screen 0.3 s to come up before the
  // test goes on.
  void PressPause() {
    hud->OnClickPauseBtn();
    Seconds(0.3f);
  }

  std::shared_ptr<AdvertActivity> activity = std::make_shared<AdvertActivity>();
  UIManager* manager = nullptr;
  AdPacing* ads = nullptr;
  UIPause* pause = nullptr;
  UILevelStart* start = nullptr;
  UIBonusTime* bonus = nullptr;
  ItemManager* field = nullptr;
};

TEST_F(PauseTest, TheClockStandsStillWhilePausedAndContinueGoesOn) {
  Play(300);
  // The extra 0.2 s keeps the clock away from a whole-second edge, where frame rounding could
  // shift the later readings by one.
  Seconds(10.2f);
  int left = hud->GetRemainTime();
  PressPause();
  ASSERT_TRUE(pause->IsShown());
  EXPECT_EQ(pause->TitleLabel->text, "LEVEL 5");
  EXPECT_EQ(UIManager::curUIType, UITYPE::PAUSE);
  Seconds(15);
  EXPECT_EQ(hud->GetRemainTime(), left);
  EXPECT_EQ(resumes, 0);
  pause->OnClickContinueBtn();
  pause->OnClickContinueBtn();  // a second tap while it closes does nothing more
  EXPECT_EQ(resumes, 1);
  Seconds(0.5f);
  EXPECT_FALSE(pause->IsShown());
  EXPECT_EQ(UIManager::curUIType, UITYPE::GAMEPLAY);
  Seconds(2);
  // 2.5 s have passed since the tap on Continue, which takes two whole seconds off the reading;
  // the 15 s of pause take none.
  EXPECT_EQ(hud->GetRemainTime(), left - 2);
  EXPECT_EQ(activity->interstitials, 0) << "less than 30 s into the level is too soon for an advert";
}

TEST_F(PauseTest, LeavingAfter30SecondsOfPlayGoesThroughAnAdvertAndTheCover) {
  Play(300);
  Seconds(40);
  // A value well above zero, so that the reset after the advert can be seen.
  hud->BonusTime = 100;
  PressPause();
  pause->OnClickContinueBtn();
  EXPECT_EQ(activity->interstitials, 1);
  EXPECT_EQ(hud->BonusTime, 0) << "the next advert break needs another 120 s";
  // The tap alone does not resume the level; that comes once the cover has run, within the next
  // three seconds.
  EXPECT_EQ(resumes, 0) << "play goes on behind the cover";
  Seconds(3);
  EXPECT_EQ(resumes, 1);
  EXPECT_FALSE(pause->IsShown());
  EXPECT_FALSE(hud->IsPause);
}

TEST_F(PauseTest, RestartAboveLevelOneOpensTheStartScreenWithAVideoOffer) {
  int created = 0;
  // Counts only calls that carry both level 5 and the restart flag, so a wrong argument leaves the
  // count at 0.
  Links::CreateLevel.Set([&](int level, bool restart) { created += level == 5 && restart; });
  Play(300);
  Seconds(5);
  PressPause();
  pause->OnClickRestartBtn();
  EXPECT_FALSE(pause->IsShown());
  ASSERT_TRUE(start->IsShown());
  EXPECT_TRUE(start->ForceShowVideo);
  // Restart has only opened the start screen so far; the level is rebuilt when Play is pressed
  // there.
  EXPECT_EQ(created, 0);
  start->OnClickPlayBtn();
  EXPECT_EQ(created, 1);
  // The handler holds a reference to the local counter, so it must be gone before this test
  // returns.
  Links::CreateLevel.Clear();
}

TEST_F(PauseTest, RestartOnLevelOneRebuildsAtOnce) {
  int created = 0;
  Links::CreateLevel.Set([&](int level, bool restart) { created += level == 1 && restart; });
  LevelState::Current().CurLevel = 1;
  PrefsManager::SetTutorial(3);  // the first level's lesson is over: pause is allowed
  Play(300);
  Seconds(5);
  PressPause();
  pause->OnClickRestartBtn();
  EXPECT_EQ(created, 1);
  EXPECT_FALSE(start->IsShown());
  Links::CreateLevel.Clear();
}

// The advert break.

TEST(BonusTimeRules, TheBlowUpQuickensForABigClearAll) {
  struct Case {
    int objects;
    bool clearAll;
    float step;
  };
  // The expected clear-all steps lose 0.002 s for each object past 12: 30 objects are 18 over,
  // 0.15 - 0.036 = 0.114, and 57 are 45 over, giving 0.06, the floor that 200 objects still get.
  // Up to 12 objects, or without clear-all, the step stays 0.15.
  for (Case c : {Case{8, true, 0.15f}, Case{12, true, 0.15f}, Case{30, true, 0.114f}, Case{57, true, 0.06f},
                 Case{200, true, 0.06f}, Case{200, false, 0.15f}})
    EXPECT_NEAR(BonusTimeRules::StepTime(c.objects, c.clearAll), c.step, 1e-4f) << c.objects;
}

TEST_F(PauseTest, TheAdvertBreakComesEvery120SecondsOfPlayAndNeverDuringAPause) {
  loop = HeadlessLoop(0.1f);  // long stretches of play: ten frames a second are enough
  Play(900);
  std::vector<float> breaks;
  float played = 0;
  bool wasShown = false;
  // Plays one second and notes the time only when the break goes from hidden to shown, so a break
  // that stays up for several seconds is counted once.
  auto playSecond = [&] {
    hud->OnMatched({0, 0, 0});  // a triple every second of play
    loop.RunSeconds(1);
    played += 1;
    bool shown = bonus->IsShown();
    if (shown && !wasShown) breaks.push_back(played);
    wasShown = shown;
  };
  // 130 s take play past the first break before the pause begins.
  for (int second = 0; second < 130; ++second) playSecond();
  hud->OnClickPauseBtn();  // a minute of pause, left with no advert ready
  ASSERT_TRUE(pause->IsShown());
  // These seconds are not added to played, so the gaps measured below are seconds of play alone.
  for (int s = 0; s < 60; ++s) {
    hud->OnMatched({0, 0, 0});
    loop.RunSeconds(1);
    EXPECT_FALSE(bonus->IsShown()) << "no break during a pause";
  }
  // Leaving through an advert would set the break's count back to 0 and push the second break
  // later; with none ready the count carries on. It also keeps the interstitial total equal to the
  // number of breaks.
  activity->ready = false;
  pause->OnClickContinueBtn();
  activity->ready = true;
  while (played < 370) playSecond();
  // 370 s of play hold breaks near 120, 240 and 360.
  ASSERT_EQ(breaks.size(), 3u);
  EXPECT_NEAR(breaks[0], 120, 2);
  EXPECT_NEAR(breaks[1] - breaks[0], 120, 3);
  EXPECT_NEAR(breaks[2] - breaks[1], 120, 3);
  EXPECT_EQ(activity->interstitials, 3);
  EXPECT_FALSE(hud->IsShowBonusTime) << "the break ends and clears its flag";
  EXPECT_FALSE(hud->IsPause);
}

TEST_F(PauseTest, TheClearAllWandBlowsUpEveryObjectLeftAndWinsTheChallenge) {
  auto* box = GameObject::Create("Box")->AddComponent<ItemContainer>();
  for (int i = 0; i < 10; ++i) field->EnableList.push_back(GameObject::Create("Item")->AddComponent<ItemBase>());
  Step();
  Play(300);
  // Brings the match count to 0, so that the 10 checked at the end comes from the wand alone: 30
  // objects make 10 triples.
  hud->AddMatchNum(-hud->MatchNum);
  bonus->ShowUI(true);
  EXPECT_EQ(pauses, 1);
  EXPECT_FALSE(manager->IsBackListnerEnable());
  EXPECT_EQ(bonus->InfoLabel->text, "Use a special magic wand\nto clear surplus objects");
  Seconds(0.5f);
  bonus->OnClickCollectBtn();
  bonus->OnClickCollectBtn();  // a second tap does not start a second wand
  // 30 objects: 0.114 s a step, 30 fires, a second, 30 blasts, then the win.
  float sequence = 0.4f + 1.1f + 2 * 30 * 0.114f + 1 + 0.8f;
  // The sequence adds up to 10.14 s. It is checked from both sides: nothing has finished 0.3 s
  // before that, and exactly one finish has come 0.5 s after it.
  Seconds(sequence - 0.3f);
  EXPECT_TRUE(finishes.empty());
  Seconds(0.8f);
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_EQ(finishes[0], std::make_pair(true, false));
  EXPECT_EQ(hud->MatchNum, 10);
  EXPECT_TRUE(box->CurItemList.empty());
  // The back button, switched off while the wand was offered, works again once the screen has
  // closed.
  EXPECT_TRUE(manager->IsBackListnerEnable());
  EXPECT_FALSE(bonus->IsShown());
}

TEST_F(PauseTest, TheAdvertBreakHoldsTheClockFiveSecondsAndResumes) {
  Play(600);
  Seconds(1);
  // Starts the break directly instead of playing 120 s to reach it.
  bonus->ShowLoad();
  EXPECT_TRUE(bonus->LoadGroup->blocksRaycasts);
  Seconds(1.3f);
  EXPECT_FALSE(bonus->IsShown());
  EXPECT_EQ(resumes, 1);
  // These five seconds run down before the level's own time does: four seconds later the reading
  // is unchanged, and seven seconds later it has dropped.
  EXPECT_EQ(hud->clock.AdTime, 5);
  int left = hud->GetRemainTime();
  Seconds(4);
  EXPECT_EQ(hud->GetRemainTime(), left);
  Seconds(3);
  EXPECT_LT(hud->GetRemainTime(), left);
}

}  // namespace
