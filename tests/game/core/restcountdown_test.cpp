#include <gtest/gtest.h>

#include "game/core/RestCountdown.h"

namespace {

TEST(RestCountdown, TakesWholeSecondsOffTheRest) {
  struct Case {
    int64_t remaining;
    float carry, deltaTime;
    int64_t remainingAfter;
    float carryAfter;
    int ticks;
    bool over;
  };
  const Case cases[] = {
      {10, 0, 0.5f, 10, 0.5f, 0, false},    // not a second yet
      {10, 0.5f, 0.5f, 9, 0, 1, false},     // the carry completes one
      {10, 0.9f, 2.2f, 7, 0.1f, 3, false},  // a long frame catches up at once
      {1, 0.2f, 0.9f, 0, 0.1f, 1, true},    // over the moment it reaches zero
      {2, 0, 10, 0, 8, 2, true},            // never below zero
      {0, 0, 0.01f, 0, 0.01f, 0, true},     // nothing left: over without a tick
  };
  for (const Case& c : cases) {
    int64_t remaining = c.remaining;
    float carry = c.carry;
    int ticks = 0;
    bool over = RestCountdown::Advance(remaining, carry, c.deltaTime, [&] { ++ticks; });
    SCOPED_TRACE(testing::Message() << c.remaining << " s with " << c.carry << " carried, frame of " << c.deltaTime);
    EXPECT_EQ(remaining, c.remainingAfter);
    EXPECT_NEAR(carry, c.carryAfter, 1e-5f);
    EXPECT_EQ(ticks, c.ticks);
    EXPECT_EQ(over, c.over);
  }
}

TEST(RestCountdown, ARestOfHoursKeepsTime) {
  int64_t remaining = 43200;
  float carry = 0;
  int ticks = 0;
  for (int frame = 0; frame < 60 * 600; ++frame) RestCountdown::Advance(remaining, carry, 1.f / 60, [&] { ++ticks; });
  // Ten minutes of frames take ten minutes off, give or take the last frame's rounding.
  EXPECT_NEAR(double(remaining), 43200 - 600, 1);
  EXPECT_EQ(ticks, 43200 - remaining);
}

TEST(RestCountdown, TextShowsHoursMinutesSeconds) {
  struct Case {
    int64_t seconds;
    const char* text;
  };
  for (Case c : {Case{0, "00:00:00"}, Case{59, "00:00:59"}, Case{3661, "01:01:01"}, Case{43200, "12:00:00"},
                 Case{86399, "23:59:59"}, Case{-1, ""}})
    EXPECT_EQ(RestCountdown::Text(c.seconds), c.text) << c.seconds;
}

}  // namespace
