/*
 * Checks in which frame coroutines run and what ends them. StartCoroutine() runs a routine up to
 * its first wait, and later steps resume it for as long as its host is active and has not stopped
 * it. The routines leave their marks in g_trace or through pointers to locals of the test, which
 * must live as long as the routine can still run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "tests/support/TestWorld.h"

namespace {

class Host : public Component {};

std::vector<std::string> g_trace;

Routine Child() {
  g_trace.push_back("child start");
  co_await NextFrame();
  g_trace.push_back("child end");
}

Routine Parent() {
  g_trace.push_back("parent start");
  // The child runs to its own first wait at once, and the parent goes on in the same frame in
  // which the child ends.
  co_await Child();
  g_trace.push_back("parent after child");
}

Routine CountFrames(int* counter) {
  // Never ends by itself. The run at the start counts too, so n steps give n + 1.
  for (;;) {
    ++*counter;
    co_await NextFrame();
  }
}

Routine WaitThenMark(float seconds, float* at) {
  co_await WaitForSeconds(seconds);
  *at = Time::time;
}

class RoutineTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    g_trace.clear();
    host = GameObject::Create("host")->AddComponent<Host>();
  }
  Host* host = nullptr;
};

TEST_F(RoutineTest, RunsAtOnceUntilTheFirstWaitThenOncePerFrame) {
  int frames = 0;
  host->StartCoroutine(CountFrames(&frames));
  EXPECT_EQ(frames, 1);
  Step(3);
  EXPECT_EQ(frames, 4);
}

TEST_F(RoutineTest, AwaitedRoutineRunsInsideTheAwaitingOne) {
  host->StartCoroutine(Parent());
  EXPECT_EQ(g_trace, (std::vector<std::string>{"parent start", "child start"}));
  Step();
  EXPECT_EQ(g_trace, (std::vector<std::string>{"parent start", "child start", "child end", "parent after child"}));
}

TEST_F(RoutineTest, WaitForSecondsUsesScaledTime) {
  float at = -1;
  host->StartCoroutine(WaitThenMark(0.5f, &at));
  Time::timeScale = 0.5f;
  Step(59);
  EXPECT_EQ(at, -1);  // 59 frames at half speed: 0.49 s of game time
  Step(2);
  // 61 frames at half speed are about 0.508 s of game time.
  EXPECT_GE(at, 0.5f);
  EXPECT_LT(at, 0.52f);
}

TEST_F(RoutineTest, StopOneStopAllAndStopWithTheObject) {
  int a = 0, b = 0;
  RoutineHandle ha = host->StartCoroutine(CountFrames(&a));
  host->StartCoroutine(CountFrames(&b));
  host->StopCoroutine(ha);
  Step(2);
  // The first routine ran only at its start; the second ran at its start and in both steps.
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
  host->StopAllCoroutines();
  Step();
  EXPECT_EQ(b, 3);

  host->StartCoroutine(CountFrames(&b));
  host->gameObject().SetActive(false);
  Step(2);
  // The start itself took the count from 3 to 4; the deactivation then ended the routine before
  // any step.
  EXPECT_EQ(b, 4);
  EXPECT_EQ(RoutineScheduler::Get().Count(), 0u);
  EXPECT_FALSE(host->StartCoroutine(CountFrames(&b)));  // inactive: refused
  EXPECT_TRUE(log.Contains("inactive", Log::Level::Warning));
}

TEST_F(RoutineTest, DestroyStopsRoutines) {
  int n = 0;
  host->StartCoroutine(CountFrames(&n));
  GameObject::Destroy(&host->gameObject());
  Step(3);
  EXPECT_EQ(n, 2);  // the frame of the destroy still ran it
  EXPECT_EQ(RoutineScheduler::Get().Count(), 0u);
}

TEST_F(RoutineTest, WaitUntilEndOfFrameAndFixedUpdate) {
  bool flag = false;
  std::vector<std::string>& trace = g_trace;
  // A lambda coroutine reaches its captures through the closure object, so the closure has to
  // outlive the routine. Calling an unnamed lambda here would leave the resumed routine with
  // dangling captures.
  auto until = [&]() -> Routine {
    co_await WaitUntil([&] { return flag; });
    trace.push_back("until");
  };
  auto eof = [&]() -> Routine {
    co_await WaitForEndOfFrame();
    trace.push_back("eof");
  };
  auto fixed = [&]() -> Routine {
    co_await WaitForFixedUpdate();
    trace.push_back("fixed");
  };
  host->StartCoroutine(until());
  host->StartCoroutine(eof());
  host->StartCoroutine(fixed());
  Step();
  // Started as until, eof, fixed, but the order within the frame decides: the fixed update comes
  // before the end of the frame, and the first routine still waits for its flag.
  EXPECT_EQ(g_trace, (std::vector<std::string>{"fixed", "eof"}));
  flag = true;
  Step();
  EXPECT_EQ(g_trace.back(), "until");
}

}  // namespace
