/*
 * Plays the in-level display through its fixture: Play starts a level with a given time, Seconds
 * runs frames, and the fixture collects finish, pause and resume events. HudClock, ComboMeter and
 * HudProps::Decide hold rules that need no scene, so they are driven directly with exact time
 * steps, and the same rules are then checked through the hud. A match needs ShowComboFx before
 * AddStar, because the first advances the chain and the second pays by its length. RealStar counts
 * stars when they are earned and CurStar when they arrive, so the two differ while stars fly.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/field/MoveTool.h"
#include "game/screens/framework/UIParticleFx.h"
#include "game/screens/level/ComboMeter.h"
#include "game/screens/level/HudClock.h"
#include "game/screens/level/HudProps.h"
#include "game/screens/level/UIFXManager.h"
#include "game/meta/UIPopStore.h"
#include "game/screens/level/UItoturial.h"
#include "tests/game/screens/LevelFixture.h"

// Countdown.

TEST_F(LevelTest, TimeOutRaisesTheLoseEventOnce) {
  Play(3);
  Seconds(2.5f);
  EXPECT_TRUE(finishes.empty());
  // The clock counts in whole seconds: after 2.5 s two have been taken from 3, so the text says
  // one second although only half a second is left.
  EXPECT_EQ(hud->TimeText->text, "00:01");
  Seconds(5);
  ASSERT_EQ(finishes.size(), 1u);
  // By now 7.5 s have gone by in a 3 s level, long enough for a repeated event to show up as a
  // second entry.
  EXPECT_EQ(finishes[0], std::make_pair(false, false));
  EXPECT_EQ(hud->clock.GameTimeRemaining, 0);
  EXPECT_TRUE(hud->IsPause);
}

TEST_F(LevelTest, LevelsWithoutAClockNeverTimeOut) {
  struct Case { int seconds; bool freezeUnlocked; };
  // Two separate reasons for having no clock: a level time of 0, and a real time of 30 s for a
  // player who has not unlocked the freeze. Running 35 s goes past the 30, so a clock that was
  // wrongly running would end the level.
  for (Case c : {Case{0, true}, Case{30, false}}) {
    finishes.clear();
    if (c.freezeUnlocked) PrefsManager::SetToolTutorial("Timefreeze");
    else PlayerPrefs::DeleteKey("TutorialToolTimefreeze");
    hud->ShowUI();
    hud->SetGameInfo(c.seconds, 0, 0, 0);
    GameEvents::GameStartEvent.Invoke();
    Seconds(35);
    EXPECT_TRUE(finishes.empty()) << c.seconds;
    EXPECT_EQ(hud->TimeGroup->alpha, 0) << c.seconds;
    EXPECT_EQ(hud->TimeToStar(), 0) << c.seconds;
  }
}

TEST_F(LevelTest, PauseStopsTheCountdown) {
  Play(10);
  GameEvents::GamePauseEvent.Invoke();
  // The pause lasts twice the level time, so a countdown that merely slowed down would be noticed
  // as well. After the resume, 3.5 s take three whole seconds, from 10 to 7.
  Seconds(20);
  EXPECT_EQ(hud->clock.GameTimeRemaining, 10);
  GameEvents::GameResumeEvent.Invoke();
  Seconds(3.5f);
  EXPECT_EQ(hud->clock.GameTimeRemaining, 7);
}

TEST(HudClock, AdvertHoldAndFreezeKeepTheTime) {
  HudClock clock;
  clock.Set(20, 0, true);
  clock.AddAdTime();
  // Twenty steps of 0.25 s make the 5 s that the advert hold covers. A quarter second is exact in
  // binary, so the sums hit the limits precisely and no tolerance is needed.
  for (int i = 0; i < 5 * 4; ++i) clock.Advance(0.25f);
  EXPECT_EQ(clock.GameTimeRemaining, 20);
  EXPECT_TRUE(clock.StartFreeze(10));
  // A freeze that is already running refuses another, so the caller can tell that nothing was
  // started and that no prop should be spent on it.
  EXPECT_FALSE(clock.StartFreeze(10));
  HudClock::Tick last = HudClock::Tick::Nothing;
  for (int i = 0; i < 10 * 4; ++i) last = clock.Advance(0.25f);
  // FreezeOver is reported on the 40th step, exactly 10 s in. The time is still 20 then, and a
  // full second must pass before it drops to 19.
  EXPECT_EQ(last, HudClock::Tick::FreezeOver);
  EXPECT_EQ(clock.GameTimeRemaining, 20);
  for (int i = 0; i < 4; ++i) clock.Advance(0.25f);
  EXPECT_EQ(clock.GameTimeRemaining, 19);
}

TEST(HudClock, TimeGivenBackStopsAtTheLevelTime) {
  struct Case { int left, maxTime, expected; };
  // TimeAdd gives 60 s, capped at the level time: 50 + 60 would be 110 but stops at 90, while 0
  // and 10 become 60 and 70 untouched.
  for (Case c : {Case{50, 90, 90}, Case{0, 90, 60}, Case{10, 200, 70}}) {
    HudClock clock;
    clock.Set(c.maxTime, 0, true);
    clock.GameTimeRemaining = c.left;
    clock.RemainTimeAdd(GameDefine::TimeAdd);
    EXPECT_EQ(clock.GameTimeRemaining, c.expected) << c.left << " of " << c.maxTime;
  }
}

TEST_F(LevelTest, TimeLeftTurnsIntoStars) {
  struct Case { int left, stars; float roll; };
  // In these cases the stars are the seconds left divided by 30, rounded down, but at least 1: 29
  // still gives 1, 60 gives 2 and 95 gives 3. The returned roll time grows with them, 0.15 s for
  // each further star.
  for (Case c : {Case{29, 1, 0.25f}, Case{95, 3, 0.55f}, Case{30, 1, 0.25f}, Case{60, 2, 0.40f}}) {
    Play(c.left);
    int before = hud->CurStar;
    // TimeToStar does more than compute: it returns the roll time and also adds the stars to both
    // counters, so it is called once per case and the counters are compared afterwards.
    EXPECT_NEAR(hud->TimeToStar(), c.roll, 1e-5f) << c.left;
    EXPECT_EQ(hud->CurStar - before, c.stars) << c.left;
    EXPECT_EQ(hud->RealStar - before, c.stars) << c.left;
    hud->CurStar = hud->RealStar = 0;
  }
}

// Combo.

namespace {

// A meter driven in exact steps of 1/8 s of unpaused play.
struct ComboDriver {
  ComboMeter meter;
  float now = 0;
  // One eighth has an exact binary form, so thousands of additions stay exact and a gap can be
  // tested right at its limit and one step beyond it.
  static constexpr float dt = 0.125f;
  void Play(float seconds) {
    // Adding 0.5 rounds to the nearest step count before the cast cuts off the fraction; a gap of
    // 3 s plus one step gives 3.125 / 0.125 = 25 steps.
    for (int i = 0; i < int(seconds / dt + 0.5f); ++i) {
      now += dt;
      meter.Update(dt, now);
    }
  }
  // A match half a second after the last: the gauge has drained a little, so it refills in
  // 1/8 s and the window opens.
  void Match() {
    Play(0.5f);
    MatchNow();
  }
  void MatchNow() {
    meter.Match(now);
    // The match itself only marks the moment; the step after it lets the meter refill the gauge
    // and open the window from which the gap is measured.
    Play(dt);
  }
};

}  // namespace

TEST(ComboMeter, ChainHoldsUpToTheAllowedGapAndBreaksJustPast) {
  struct Case { int chain; float gap; };
  // The allowed gap shrinks as the chain grows: 10 s after one match, 7 after five, 6 after six,
  // and 3 at eleven as well as fifteen.
  for (Case c : {Case{1, 10}, Case{5, 7}, Case{6, 6}, Case{11, 3}, Case{15, 3}}) {
    for (bool past : {false, true}) {
      ComboDriver d;
      for (int i = 0; i < c.chain; ++i) d.Match();
      ASSERT_EQ(d.meter.ComboCounter, c.chain);
      d.Play(c.gap + (past ? ComboDriver::dt : 0));
      // The label shows what the next match would be worth. With a chain of 5, exactly 7 s later
      // it still says x6 and the match makes 6; one step later it has dropped to x1 and the match
      // starts again at 1.
      EXPECT_EQ(d.meter.Label, past ? "x1" : "x" + std::to_string(c.chain + 1)) << c.chain;
      d.MatchNow();
      EXPECT_EQ(d.meter.ComboCounter, past ? 1 : c.chain + 1) << "chain " << c.chain << (past ? " past" : " at") << " the gap";
    }
  }
}

TEST(ComboMeter, PausedTimeDoesNotUseTheWindow) {
  ComboDriver d;
  d.Match();
  d.Play(5);
  d.now += 100;  // paused: the game clock runs on, the meter is not advanced
  // The two stretches of 5 s add up to the full 10 s allowed after a first match. If the 100 s of
  // game clock counted too, the chain would be broken and the counter would read 1.
  d.Play(5);
  d.MatchNow();
  EXPECT_EQ(d.meter.ComboCounter, 2);
}

TEST(ComboMeter, BadgeNamesByChainLength) {
  struct Case { int chain; const char* badge; };
  // Names advance with the chain up to 9 and then stay on the last one, so a chain of 20 must not
  // run past the end of the names.
  for (Case c : {Case{2, "game_nice_good"}, Case{3, "game_nice_great"}, Case{8, "game_nice_extraordinary"},
                 Case{9, "game_nice_unbelievable"}, Case{20, "game_nice_unbelievable"}})
    EXPECT_EQ(ComboMeter::BadgeName(c.chain), c.badge) << c.chain;
}

TEST_F(LevelTest, EachMatchIsWorthItsPlaceInTheChain) {
  Play(300);
  int stars = 0;
  for (int k = 1; k <= 4; ++k) {
    hud->ShowComboFx({0, 0, 0});
    hud->AddStar({0, 0, 0});
    // The k-th match pays k stars, so four matches give 1 + 2 + 3 + 4 = 10. The badge appears from
    // the second match on, since a single match is no chain.
    stars += k;
    EXPECT_EQ(hud->CurStar, stars) << "match " << k;
    EXPECT_EQ(hud->MatchNum, k);
    EXPECT_EQ(hud->ComboGroup->alpha, k >= 2 ? 1 : 0) << "match " << k;
    Seconds(1);
  }
  EXPECT_EQ(hud->xLabel->text, "x5");
  Seconds(1);
  EXPECT_EQ(hud->ComboGroup->alpha, 0);  // the badge hides 0.8 s after the match
}

TEST_F(LevelTest, ChainedMatchesPlayTheComboBurstWithTheBadge) {
  Play(300);
  ASSERT_NE(hud->ComboFx, nullptr);
  hud->ShowComboFx({0, 0, 0});
  EXPECT_FALSE(hud->ComboFx->gameObject().activeSelf());  // a first match shows no badge
  Seconds(1);
  hud->ShowComboFx({0, 0, 0});
  EXPECT_TRUE(hud->ComboFx->IsPlaying());
  Seconds(1);
  EXPECT_FALSE(hud->ComboFx->gameObject().activeSelf());
}

TEST(ComboMeter, BadgeStaysInsideTheScreenBelowTheTopBar) {
  const glm::vec2 area{720, 1280}, badge{480, 180};
  struct Case { const char* name; glm::vec2 point, expected; };
  // Points are measured from the screen centre, so x runs from -360 to 360 and y from -640 to 640.
  // The badge is kept inside by half its size, 240 by 90, plus a margin of 12, and at the top also
  // below a bar of 170. At the left edge that gives x = -108, under the bar y = 368.
  const Case cases[] = {
      {"middle", {0, 0}, {0, 0}},
      {"left edge", {-350, -100}, {-360 + 240 + 12, -100}},
      {"right edge", {340, 200}, {360 - 240 - 12, 200}},
      {"under the top bar", {0, 600}, {0, 640 - 170 - 90 - 12}},
      {"below the screen", {0, -700}, {0, -640 + 90 + 12}},
  };
  for (const Case& c : cases) {
    glm::vec2 at = ComboMeter::BadgePlace(c.point, badge, area);
    EXPECT_NEAR(at.x, c.expected.x, 0.01f) << c.name;
    EXPECT_NEAR(at.y, c.expected.y, 0.01f) << c.name;
  }
  // With a width of 800 the left limit, 52, lies to the right of the right limit, -52. No position
  // satisfies both, so the middle is used.
  EXPECT_EQ(ComboMeter::BadgePlace({300, 0}, {800, 100}, area).x, 0);  // wider than the screen: centred
}

// Late in a long chain each match is worth ten stars and more: two quick matches put more
// stars in the air than the effects layer has, and the ones it takes back for the newer
// flights still count.
TEST_F(LevelTest, EveryStarOfAFastLongChainReachesTheCounter) {
  // With an effects layer the stars fly, and CurStar waits for them to land; in the tests without
  // one it rises at once.
  UIFXManager::Create(canvasObject);
  Step();
  Play(300);
  for (int k = 1; k <= 10; ++k) {
    hud->ShowComboFx({0, 0, 0});
    hud->AddStar({0, 0, 0});
    Seconds(1.5f);
  }
  Seconds(0.3f);  // the last of the ten lands
  // A precondition, not the point of the test: with the first 55 stars settled, whatever goes
  // missing later belongs to the two quick matches.
  ASSERT_EQ(hud->CurStar, hud->RealStar);
  hud->ShowComboFx({0, 0, 0});
  hud->AddStar({0, 0, 0});  // 11 stars
  Seconds(0.1f);
  hud->ShowComboFx({0, 0, 0});
  hud->AddStar({0, 0, 0});  // 12 more: 23 in the air
  // RealStar has risen in full although the stars are still flying. CurStar must catch up with it
  // even for those whose flight was cut short, or the player would lose stars that were earned.
  EXPECT_EQ(hud->RealStar, 55 + 11 + 12);
  Seconds(3);
  EXPECT_EQ(hud->CurStar, hud->RealStar);
  EXPECT_EQ(hud->GetCurStar(), 78) << "what the star boxes bank";
}

TEST_F(LevelTest, MatchesCountNoStarsOutsidePlay) {
  Play(300);
  // Once the finish event has been sent, late matches change neither the stars nor the match
  // count, so the final result cannot shift behind the result screen.
  GameEvents::GameFinishedEvent.Invoke(true, false);
  hud->ShowComboFx({0, 0, 0});
  hud->AddStar({0, 0, 0});
  EXPECT_EQ(hud->CurStar, 0);
  EXPECT_EQ(hud->MatchNum, 0);
}

// Props.

TEST_F(LevelTest, PropClicksAreRefusedSoldOrPerformed) {
  using Click = HudProps::Click;
  using T = TutorialType;
  struct Case { const char* name; HudProps::ClickState state; int index; Click expected; };
  // The state lists, in order: paused, unlocked, whether no tip is running, the current tutorial
  // and the stock. The order of the checks is visible in the row with another tutorial and no
  // stock: it is refused, not sent to the store. A running tip blocks TakeBack but not TimeFreeze.
  const Case cases[] = {
      {"paused", {true, true, true, T::None, 3}, HudProps::TimeFreeze, Click::Refused},
      {"locked", {false, false, true, T::None, 3}, HudProps::Shake, Click::Refused},
      {"tips running", {false, true, false, T::None, 3}, HudProps::TakeBack, Click::Refused},
      {"tips running, freeze", {false, true, false, T::None, 3}, HudProps::TimeFreeze, Click::Perform},
      {"no stock", {false, true, true, T::None, 0}, HudProps::Tips, Click::OpenStore},
      {"another tutorial", {false, true, true, T::toolShake, 3}, HudProps::TimeFreeze, Click::Refused},
      {"another tutorial, no stock", {false, true, true, T::toolShake, 0}, HudProps::TimeFreeze, Click::Refused},
      {"own tutorial", {false, true, true, T::toolTimeFreeze, 3}, HudProps::TimeFreeze, Click::Perform},
  };
  for (const Case& c : cases) EXPECT_EQ(HudProps::Decide(c.index, c.state), c.expected) << c.name;
}

TEST_F(LevelTest, FreezeClickSpendsOneAndStopsTheClock) {
  // Adding the difference brings the stock to exactly 1, whatever a new player starts with.
  PrefsManager::AddTimeFreezeNum(1 - PrefsManager::GetTimeFreezeNum());
  Play(60);
  hud->OnClickProp(HudProps::TimeFreeze);
  EXPECT_EQ(PrefsManager::GetTimeFreezeNum(), 0);
  EXPECT_EQ(hud->PropTexts[HudProps::TimeFreeze]->text, "+");
  Seconds(9.5f);
  EXPECT_EQ(hud->clock.GameTimeRemaining, 60);
  // In all 11.5 s have passed since the click: 10 frozen and 1.5 counted, which takes one whole
  // second off the 60.
  Seconds(2);
  EXPECT_EQ(hud->clock.GameTimeRemaining, 59);
}

TEST_F(LevelTest, FrozenClockShowsFrostAndALightSweepUntilTheFreezeEnds) {
  PrefsManager::AddTimeFreezeNum(1 - PrefsManager::GetTimeFreezeNum());
  Play(60);
  ASSERT_NE(hud->lightMoveTool, nullptr);
  ASSERT_NE(hud->TimeFreeFx, nullptr);
  EXPECT_EQ(hud->TimeFreezeGroup->alpha, 0);
  hud->OnClickProp(HudProps::TimeFreeze);  // no effects layer: the icon lands at once
  EXPECT_EQ(hud->TimeFreezeGroup->alpha, 1);
  EXPECT_EQ(hud->TimeText->color, UIGamePlay::FrozenTextColor);
  EXPECT_TRUE(hud->TimeFreeFx->IsPlaying());
  Transform& light = hud->lightMoveTool->transform();
  float start = light.localPosition().x;
  Seconds(1.6f);
  EXPECT_GT(light.localPosition().x, start);  // the sweep passes after a one second rest
  EXPECT_FALSE(hud->TimeFreeFx->gameObject().activeSelf());
  // Together with the 1.6 s before, this is 10.5 s, just past the end of the 10 s freeze; frost,
  // sweep and text colour must all be back to normal then.
  Seconds(8.9f);
  EXPECT_EQ(hud->TimeFreezeGroup->alpha, 0);
  EXPECT_FALSE(hud->lightMoveTool->enabled());
  EXPECT_EQ(hud->TimeText->color, glm::vec4(1));
}

TEST_F(LevelTest, TimeBoosterBadgeSparklesAndTheClockBurstsWhenItLands) {
  Play(60);
  hud->ShowBuffTimeadd();
  EXPECT_TRUE(hud->BuffAddTimeFx->IsPlaying());
  EXPECT_EQ(hud->buffTimeGroup->alpha, 1);
  // The three phases take 1.3 s, so at 1.4 s the badge has just landed: it is hidden and the burst
  // on the clock is still playing.
  Seconds(1.4f);  // grow 0.5 s, wait 0.3 s, fly 0.5 s
  EXPECT_EQ(hud->buffTimeGroup->alpha, 0);
  EXPECT_TRUE(hud->BuffAddTimeFx2->IsPlaying());
  Seconds(1.2f);
  EXPECT_FALSE(hud->BuffAddTimeFx->gameObject().activeSelf());
}

TEST_F(LevelTest, PropWithoutStockOpensTheStoreAndPauses) {
  UIPopStore* store = UIPopStore::Create(canvasObject);
  PrefsManager::SetToolTutorial("Shake");
  // Taking away the current stock leaves 0. The prop was unlocked in the line before, because a
  // locked one would be refused before the stock is looked at.
  PrefsManager::AddShakeNum(-PrefsManager::GetShakeNum());
  Play(60);
  hud->OnClickProp(HudProps::Shake);
  EXPECT_TRUE(store->IsShown());
  EXPECT_EQ(store->curNeedType, GameDefine::ToolType::Shake);
  EXPECT_EQ(pauses, 1);
  EXPECT_TRUE(hud->IsPause);
  hud->OnClickProp(HudProps::Shake);  // paused under the pop-up: refused
  EXPECT_EQ(pauses, 1);
  store->CloseUI();
  EXPECT_EQ(resumes, 1) << "closing the pop-up resumes the level";
  EXPECT_FALSE(hud->IsPause);
}

TEST_F(LevelTest, PropWithoutStockAndNoStoreToOpenLeavesTheLevelRunning) {
  PrefsManager::SetToolTutorial("Shake");
  PrefsManager::AddShakeNum(-PrefsManager::GetShakeNum());
  Play(60);
  hud->OnClickProp(HudProps::Shake);
  // Nothing on screen could send the resume event here, so pausing would leave the level stuck.
  // The hud therefore pauses only if a store really opens.
  EXPECT_EQ(pauses, 0);
  EXPECT_FALSE(hud->IsPause);
  Seconds(2.1f);
  EXPECT_EQ(hud->clock.GameTimeRemaining, 58);
}

TEST_F(LevelTest, PropInAnotherLessonIsRefusedAndItsOwnEndsTheLesson) {
  UItoturial::Create(canvasObject);
  Step();
  PrefsManager::AddTimeFreezeNum(2 - PrefsManager::GetTimeFreezeNum());
  Play(60);
  // The lesson is set directly on the static, without playing it. A refused click has to leave
  // both the stock and the clock alone, so 2 stays 2 and no freeze starts.
  UItoturial::CurTutorialType = TutorialType::toolTakeBack;
  hud->OnClickProp(HudProps::TimeFreeze);
  EXPECT_EQ(PrefsManager::GetTimeFreezeNum(), 2);
  EXPECT_FALSE(hud->clock.TimeFreeze);
  UItoturial::CurTutorialType = TutorialType::toolTimeFreeze;
  hud->OnClickProp(HudProps::TimeFreeze);
  EXPECT_EQ(PrefsManager::GetTimeFreezeNum(), 1);
  // Using the prop that the lesson is about ends the lesson, which releases the other props again.
  EXPECT_EQ(UItoturial::CurTutorialType, TutorialType::None);
}
