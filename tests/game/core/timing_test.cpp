/*
 * Drives the routine helpers and Timer by hand and checks when their callbacks fire and with which
 * values. The routine tests advance the world frame by frame with Step(), at 1/60 second a frame,
 * while the Timer tests pass their own time steps to TimerUpdate and need no world.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "game/core/BasicRoutineHandler.h"
#include "game/core/Timer.h"
#include "tests/support/TestWorld.h"

namespace {

class RoutineHandlerTest : public WorldTest {
 protected:
  void SetUp() override {
    // The base sets up the world first, since the handler's object is created in it.
    WorldTest::SetUp();
    handler = GameObject::Create("Routines")->AddComponent<BasicRoutineHandler>();
  }
  BasicRoutineHandler* handler = nullptr;
};

TEST_F(RoutineHandlerTest, UpdateForSecondsEndsWithExactlyTheSpan) {
  std::vector<float> seen;
  int64_t doneFrame = -1, lastCallFrame = -1;
  handler->UpdateForSeconds(1.f, [&](float t) { seen.push_back(t); lastCallFrame = Time::frameCount; },
                            [&] { doneFrame = Time::frameCount; });
  EXPECT_TRUE(seen.empty());  // first call one frame after the start
  Step();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NEAR(seen[0], 1.f / 60, 1e-5f);
  // With the first step that makes 71 frames, more than the 60 in one second. The last call must
  // still receive exactly 1, not the overshot sum.
  Step(70);
  EXPECT_FLOAT_EQ(seen.back(), 1.f);
  EXPECT_EQ(doneFrame, lastCallFrame);  // completion in the same frame as the last call
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
}

TEST_F(RoutineHandlerTest, WaitHelpers) {
  bool eof = false, fixed = false, later = false;
  handler->WaitForEndOfFrame([&] { eof = true; });
  handler->WaitForFixedUpdate([&] { fixed = true; });
  handler->WaitForSeconds(0.5f, [&] { later = true; });
  Step();
  EXPECT_TRUE(eof);
  EXPECT_TRUE(fixed);
  EXPECT_FALSE(later);
  Step(30);
  EXPECT_TRUE(later);
}

// Pairs a counting direction with whether a restart made inside OnTimeUp is still running
// afterwards: counting up keeps it, counting down loses it.
struct TimerCase {
  bool increase;
  bool restartSurvives;
};

class TimerRestartTest : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerRestartTest, RestartInsideTimeUp) {
  Timer t;
  std::vector<float> changes;
  int ups = 0;
  t.OnTimeChange = [&](float v) { changes.push_back(v); };
  t.OnTimeUp = [&] {
    ++ups;
    t.SetTimerStart(5, GetParam().increase);
  };
  t.SetTimerStart(1, GetParam().increase);
  t.TimerUpdate(0.6f);
  // The two updates add up to 1.2 and pass the 1 second limit. OnTimeChange still reports the
  // limit itself, 1 counting up or 0 counting down.
  t.TimerUpdate(0.6f);
  EXPECT_EQ(ups, 1);
  EXPECT_FLOAT_EQ(changes.back(), GetParam().increase ? 1.f : 0.f);
  EXPECT_EQ(t.IsRunning(), GetParam().restartSurvives);
}

INSTANTIATE_TEST_SUITE_P(Timer, TimerRestartTest,
                         ::testing::Values(TimerCase{true, true}, TimerCase{false, false}));

TEST(TimerTest, StoppedTimerIgnoresUpdatesAndOvershootIsKept) {
  Timer t;
  int changes = 0;
  t.OnTimeChange = [&](float) { ++changes; };
  t.TimerUpdate(1);
  EXPECT_EQ(changes, 0);
  t.SetTimerStart(1, false);
  t.TimerUpdate(1.5f);
  // Counting down, 1 - 1.5 leaves -0.5. CurTime keeps the overshoot, although OnTimeChange reports
  // a clamped value at the end.
  EXPECT_FLOAT_EQ(t.CurTime(), -0.5f);
  EXPECT_FLOAT_EQ(t.RemainTime(), -0.5f);
  t.SetTimerStart(2, true);
  t.TimerUpdate(0.5f);
  EXPECT_FLOAT_EQ(t.RemainTime(), 1.5f);
  t.stopTimer();
  t.TimerUpdate(0.5f);
  EXPECT_FLOAT_EQ(t.CurTime(), 0.5f);
  // Starts again from the time already counted: 0.5 is kept through the stop, and the next 0.5
  // makes 1.0.
  t.SetTimerStartWithCountinueTime(2, true);
  t.TimerUpdate(0.5f);
  EXPECT_FLOAT_EQ(t.CurTime(), 1.0f);
}

}  // namespace
