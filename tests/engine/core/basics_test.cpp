/*
 * Covers small services that run beneath the game code: random numbers, events, the calendar
 * clock, input, frame time, posted messages and file writes. Much of this is global state, so the
 * tests share the WorldTest fixture and move frames on with Step(). Pointer presses and posted
 * calls follow one pattern: they are queued when made and take effect in the next step.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <set>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Files.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "tests/support/TestWorld.h"

namespace {

class BasicsTest : public WorldTest {};

TEST_F(BasicsTest, RandomIntegerRangesExcludeTheTopAndRepeatBySeed) {
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    seen.insert(v);
  }
  // 2000 draws from four values make a missed one practically impossible, so this shows that 3, 4,
  // 5 and 6 all occur.
  EXPECT_EQ(seen.size(), 4u);
  // An empty or reversed range gives back its first argument.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);

  Random::InitState(99);
  std::vector<float> first;
  for (int i = 0; i < 5; ++i) first.push_back(Random::Range(-1.f, 1.f));
  Random::InitState(99);
  // Exact equality is meant: the same seed has to repeat the same floats, not just close ones.
  for (float f : first) EXPECT_EQ(Random::Range(-1.f, 1.f), f);
}

TEST_F(BasicsTest, RandomVectors) {
  for (int i = 0; i < 200; ++i) {
    EXPECT_LE(glm::length(Random::insideUnitSphere()), 1.f + 1e-6f);
    EXPECT_NEAR(glm::length(Random::onUnitSphere()), 1.f, 1e-5f);
  }
}

TEST_F(BasicsTest, EventsCallInOrderAndRemoveByIdOrOwner) {
  Event<int> e;
  std::vector<int> got;
  int owner = 0;
  int id = e.Add([&](int v) { got.push_back(v); });
  e.Add([&](int v) { got.push_back(v * 10); }, &owner);
  e.Invoke(1);
  e.Remove(id);
  e.Invoke(2);
  e.RemoveAll(&owner);
  e.Invoke(3);
  // The first raise reaches both handlers (1 and 10), the second only the owned one (20), the
  // third none.
  EXPECT_EQ(got, (std::vector<int>{1, 10, 20}));
}

TEST_F(BasicsTest, HandlerAddedWhileRaisingWaitsForTheNextRaise) {
  Event<> e;
  int calls = 0;
  e.Add([&] {
    ++calls;
    e.Add([&] { ++calls; });
  });
  e.Invoke();
  // A handler that ran in the raise that added it would make this 2.
  EXPECT_EQ(calls, 1);
}

TEST_F(BasicsTest, ClockCalendarArithmetic) {
  // Weekdays count from 0 for Sunday and days of the year from 1, so 29 February is 31 + 29 = 60.
  struct Case { LocalDateTime when; int dayOfWeek; int dayOfYear; };
  const Case cases[] = {
      {{2026, 12, 22, 18, 0, 0}, 2, 356},  // a Tuesday
      {{2024, 2, 29, 0, 0, 0}, 4, 60},     // leap day, Thursday
      {{1, 1, 1, 0, 0, 0}, 1, 1},          // the first day: Monday
      {{2000, 12, 31, 23, 59, 59}, 0, 366},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.when.DayOfWeek(), c.dayOfWeek);
    EXPECT_EQ(c.when.DayOfYear(), c.dayOfYear);
    EXPECT_EQ(Clock::FromSeconds(Clock::ToSeconds(c.when)), c.when);
  }
  // Seconds count from the start of year 1, so the second day begins at 24 * 3600 = 86400.
  EXPECT_EQ(Clock::ToSeconds({1, 1, 2, 0, 0, 0}), 86400);
}

TEST_F(BasicsTest, PinnedClockAdvancesOnlyWhenTold) {
  Clock::SetLocalNow({2026, 3, 1, 23, 59, 59});
  EXPECT_EQ(Clock::LocalNow().hour, 23);
  // One second past 23:59:59 has to carry through minute and hour into the next day.
  Clock::Advance(1);
  EXPECT_EQ(Clock::LocalNow(), (LocalDateTime{2026, 3, 2, 0, 0, 0}));
}

TEST_F(BasicsTest, PointerEventsLastOneFrame) {
  Input::PointerDown({10, 20});
  EXPECT_FALSE(Input::GetMouseButtonDown());  // applied when the next frame starts
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown());
  EXPECT_TRUE(Input::GetMouseButton());
  EXPECT_EQ(Input::mousePosition(), glm::vec2(10, 20));
  Step();
  EXPECT_FALSE(Input::GetMouseButtonDown());
  EXPECT_TRUE(Input::GetMouseButton());
  Input::PointerUp({30, 40});
  Input::KeyDown(KeyCode::Escape);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp());
  EXPECT_FALSE(Input::GetMouseButton());
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(BasicsTest, TimeScaleAndFrameCount) {
  Time::timeScale = 2;
  Step(60);
  // The scale touches only game time: 60 steps are 60 frames and 1 s unscaled, but 2 s scaled.
  EXPECT_EQ(Time::frameCount, 60);
  EXPECT_NEAR(Time::time, 2.f, 1e-3f);
  EXPECT_NEAR(Time::unscaledTime, 1.f, 1e-3f);
}

TEST_F(BasicsTest, PostedMessagesArriveAtTheNextFrame) {
  int got = 0;
  Engine::Post([&] { got = 1; });
  EXPECT_EQ(got, 0);
  Step();
  EXPECT_EQ(got, 1);
}

TEST_F(BasicsTest, AtomicWriteReplacesWholeFile) {
  std::string dir = ::testing::TempDir() + "/trio_files";
  Files::EnsureDirectory(dir);
  std::string path = dir + "/f.txt";
  ASSERT_TRUE(Files::WriteAtomic(path, std::string("first")));
  ASSERT_TRUE(Files::WriteAtomic(path, std::string("second")));
  EXPECT_EQ(*Files::ReadText(path), "second");
  EXPECT_FALSE(Files::Exists(path + ".tmp"));
  // Missing parent folders are not created on the way; the write fails and its result says so.
  EXPECT_FALSE(Files::WriteAtomic(dir + "/missing/dir/f.txt", std::string("x")));
}

}  // namespace
