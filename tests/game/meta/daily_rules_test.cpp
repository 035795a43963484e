// The calendar, spin and free-coin decisions: month grids across month ends, leap years and
// the year boundary, the month bar and boxes, the weighted spin draw and where the wheel
// stops, and the rests that end at 12 hours or local midnight.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "game/data/SpinRewardData.h"
#include "game/meta/ChallengeRules.h"
#include "game/meta/FreeCoinRules.h"
#include "game/meta/SpinRules.h"
#include "game/platform/CalendarTool.h"

namespace {

// Midnight of the given day. Comparisons with == in this file take in every field, so the time
// part must be zero on both sides.
LocalDateTime Day(int y, int m, int d) { return {y, m, d, 0, 0, 0}; }

// Weekdays count from 0 for Sunday, so a month's first weekday is also the index of the grid cell
// that holds day 1.
TEST(CalendarRules, MonthGridsAcrossMonthEndsLeapYearsAndTheYearBoundary) {
  struct Case {
    int year, month, days, firstWeekDay;
  } cases[] = {
      {2024, 2, 29, 4},   // leap February, a Thursday first
      {2023, 2, 28, 3},   // common February
      {2100, 2, 28, 1},   // a century that is not leap
      {2000, 2, 29, 2},   // one that is
      {2026, 8, 31, 6},   // 31 days from a Saturday: the grid's last row is used
      {2026, 12, 31, 2},  // December, before the year turns
      {2027, 1, 31, 5},
  };
  for (const Case& c : cases) {
    LocalDateTime first = Day(c.year, c.month, 1);
    EXPECT_EQ(CalendarTool::GetMonthDays(first), c.days) << c.year << "-" << c.month;
    EXPECT_EQ(CalendarTool::GetMonthFirstWeekDay(first), c.firstWeekDay) << c.year << "-" << c.month;
    int filled = 0;
    // The walk covers the whole grid, not just the month. February 2024 starts at cell 4, so cell
    // 4 is day 1, cell 32 is day 29, and the cells on both sides give 0.
    for (int cell = 0; cell < ChallengeRules::MaxDayItems; ++cell) {
      int day = ChallengeRules::CellDay(cell, c.firstWeekDay, c.days);
      if (day == 0) continue;
      EXPECT_EQ(day, cell - c.firstWeekDay + 1);
      ++filled;
    }
    // Without this count a CellDay that returned 0 for every cell would pass, since blank cells
    // are skipped above.
    EXPECT_EQ(filled, c.days);
  }
  // 31 days from a Saturday fill cells 6 to 36 only.
  EXPECT_EQ(ChallengeRules::CellDay(5, 6, 31), 0);
  EXPECT_EQ(ChallengeRules::CellDay(6, 6, 31), 1);
  EXPECT_EQ(ChallengeRules::CellDay(36, 6, 31), 31);
  // Day 31 sits at 6 + 31 - 1 = 36, so cell 37 is the first blank one after the month.
  EXPECT_EQ(ChallengeRules::CellDay(37, 6, 31), 0);
}

TEST(CalendarRules, DaysAndMonthsStepOverTheirEnds) {
  EXPECT_EQ(ChallengeRules::AddDays(Day(2024, 2, 28), 1), Day(2024, 2, 29));
  EXPECT_EQ(ChallengeRules::AddDays(Day(2023, 2, 28), 1), Day(2023, 3, 1));
  EXPECT_EQ(ChallengeRules::AddDays(Day(2026, 12, 31), 1), Day(2027, 1, 1));
  EXPECT_EQ(ChallengeRules::AddDays(Day(2026, 3, 1), 30), Day(2026, 3, 31));
  // AddMonths lands on the first of the target month whatever day it is given. That is why
  // stepping from 31 January to February needs no clamping of the day.
  EXPECT_EQ(CalendarTool::AddMonths(Day(2027, 1, 15), -1), Day(2026, 12, 1));
  EXPECT_EQ(CalendarTool::AddMonths(Day(2026, 12, 15), 1), Day(2027, 1, 1));
  EXPECT_EQ(CalendarTool::AddMonths(Day(2027, 1, 31), -11), Day(2026, 2, 1));  // the earliest page
  EXPECT_EQ(CalendarTool::GetDayStr(Day(2027, 1, 5)), "20270105");
  EXPECT_EQ(CalendarTool::GetMonthStr(Day(2027, 1, 5)), "202701");
  // DayOfYear counts from 1, so the last day of a leap year is 366.
  EXPECT_EQ(Day(2024, 12, 31).DayOfYear(), 366);
  // The choice is made by date alone: the whole of today is selectable at any hour, and tomorrow
  // is not, even one second before midnight.
  EXPECT_TRUE(ChallengeRules::Selectable(Day(2026, 12, 31), {2027, 1, 1, 8, 0, 0}));
  EXPECT_TRUE(ChallengeRules::Selectable(Day(2027, 1, 1), {2027, 1, 1, 23, 59, 59}));
  EXPECT_FALSE(ChallengeRules::Selectable(Day(2027, 1, 2), {2027, 1, 1, 23, 59, 59}));
}

// The bar has three straight pieces: 0 to 7 points fill up to 0.32, 7 to 15 up to 0.72, and 15 to
// the month's length up to 1. With 22 points in a 30-day month, 7 of the last 15 are done, giving
// 0.72 + 0.28 / 15 * 7, about 0.851. Negative points give an empty bar.
TEST(CalendarRules, MonthBarIsPiecewiseLinearThroughTheBoxes) {
  struct Case {
    int points, days;
    float fill;
  } cases[] = {
      {0, 30, 0},     {7, 30, 0.32f},  {3, 30, 0.32f / 7 * 3},  {15, 30, 0.72f},
      {22, 30, 0.72f + 0.28f / 15 * 7}, {30, 30, 1.f}, {28, 28, 1.f}, {40, 31, 1.f},  // capped at the month
      {-2, 30, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(ChallengeRules::MonthFill(c.points, c.days), c.fill, 1e-5) << c.points;
  // The last target is the month's own length, so the third box asks for every day of the month.
  EXPECT_EQ(ChallengeRules::BoxTargets(29), (std::array<int, 3>{7, 15, 29}));
}

// The result is the index of the lowest unopened box whose target is reached, or -1 if there is
// none. With 20 points and nothing opened, boxes 0 and 1 are both due, but only 0 is returned; box
// 1 follows once 0 is marked opened.
TEST(CalendarRules, OneBoxAtATimeOpensInOrder) {
  struct Case {
    int points;
    std::array<int, 3> opened;
    int days, box;
  } cases[] = {
      {6, {0, 0, 0}, 30, -1}, {7, {0, 0, 0}, 30, 0}, {20, {0, 0, 0}, 30, 0},  // the first box first
      {20, {1, 0, 0}, 30, 1}, {20, {1, 1, 0}, 30, -1}, {28, {1, 1, 0}, 28, 2},
      {31, {1, 1, 1}, 31, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(ChallengeRules::BoxToOpen(c.points, c.opened, c.days), c.box) << c.points;
}

TEST(CalendarRules, DayPanelAndTheChallengeRecordOfEachPlay) {
  using P = ChallengeRules::DayPanel;
  // A count of -1 gives Finished even though the second flag is set. For an unfinished day, either
  // flag here is enough for Play, and with neither the day asks for a video.
  EXPECT_EQ(ChallengeRules::Panel(-1, true, false), P::Finished);
  EXPECT_EQ(ChallengeRules::Panel(0, true, false), P::Play);
  EXPECT_EQ(ChallengeRules::Panel(2, false, false), P::Video);
  EXPECT_EQ(ChallengeRules::Panel(2, false, true), P::Play);
  EXPECT_EQ(ChallengeRules::ShownTimes(5), 3);  // a count above 3 shows 3/3
  // Both 3 and -1 mean finished: 3 is a day with all its challenges won, -1 one that has also been
  // counted for its month.
  EXPECT_TRUE(ChallengeRules::DayFinished(3));
  EXPECT_TRUE(ChallengeRules::DayFinished(-1));
  EXPECT_FALSE(ChallengeRules::DayFinished(2));
  // Three records a day, in order, round the table.
  EXPECT_EQ(ChallengeRules::ChallengeIndex(1, 0, 60), 0);
  // The index is ((day of year - 1) * 3 + times won) modulo the table size. Day 21 with one win
  // gives 61 % 60 = 1, so the table simply repeats when the year outruns it.
  EXPECT_EQ(ChallengeRules::ChallengeIndex(1, 2, 60), 2);
  EXPECT_EQ(ChallengeRules::ChallengeIndex(2, 0, 60), 3);
  EXPECT_EQ(ChallengeRules::ChallengeIndex(21, 1, 60), 1);
  EXPECT_EQ(ChallengeRules::ChallengeIndex(366, 2, 60), (365 * 3 + 2) % 60);
  EXPECT_EQ(ChallengeRules::ChallengeIndex(5, -1, 60), 12) << "a replayed finished day starts again";
  // An empty table gives -1 instead of a division by zero, so callers must check before indexing.
  EXPECT_EQ(ChallengeRules::ChallengeIndex(5, 0, 0), -1);
}

// Both lists must be equally long: the size comes from the first, and the second is indexed
// without a check.
std::vector<SpinRewardData> Prizes(std::vector<int> freeWeights, std::vector<int> videoWeights) {
  std::vector<SpinRewardData> out(freeWeights.size());
  for (size_t i = 0; i < out.size(); ++i) {
    out[i].FreeProbability = freeWeights[i];
    out[i].VideoProbability = videoWeights[i];
  }
  return out;
}

// Each weight is taken off the roll until the rest is smaller than the next weight. A roll of 99
// leaves 19 after 50 and 30, which is below 20, so prize 2 is drawn. A roll at or past the sum
// takes the last argument instead.
TEST(SpinRules, TheDrawWalksTheWeightsInOrder) {
  auto prizes = Prizes({50, 30, 20, 0, 0, 0, 0, 0}, {10, 10, 10, 10, 10, 10, 10, 10});
  EXPECT_EQ(SpinRules::Draw(prizes, true, 55, 7), 1);  // 55 - 50 = 5 < 30
  EXPECT_EQ(SpinRules::Draw(prizes, true, 0, 7), 0);
  EXPECT_EQ(SpinRules::Draw(prizes, true, 99, 7), 2);
  EXPECT_EQ(SpinRules::Draw(prizes, false, 90, 3), 3) << "video weights sum to 80: the fallback";
  EXPECT_EQ(SpinRules::Draw(prizes, false, 79, 3), 7);
}

TEST(SpinRules, ManySeededDrawsFollowTheWeights) {
  // Both rows sum to 100, matching the range of the rolls, so each weight is directly a
  // percentage.
  auto prizes = Prizes({25, 15, 20, 12, 10, 9, 8, 1}, {10, 15, 15, 12, 18, 12, 10, 8});
  // The fixed seed makes the run repeatable. At 40000 draws the spread of a share is about 0.002,
  // so the tolerance of 0.01 leaves ample room.
  Random::InitState(12345);
  for (bool freeSpin : {true, false}) {
    std::map<int, int> counts;
    const int n = 40000;
    for (int i = 0; i < n; ++i) ++counts[SpinRules::Draw(prizes, freeSpin, Random::Range(0, 100), 0)];
    for (size_t a = 0; a < prizes.size(); ++a) {
      float expected = float(freeSpin ? prizes[a].FreeProbability : prizes[a].VideoProbability) / 100;
      EXPECT_NEAR(float(counts[int(a)]) / n, expected, 0.01f) << (freeSpin ? "free" : "video") << " prize " << a;
    }
  }
}

TEST(SpinRules, TheWheelAlwaysStopsInsideTheDrawnSector) {
  EXPECT_FLOAT_EQ(SpinRules::LandingMin(2), 93);
  EXPECT_FLOAT_EQ(SpinRules::LandingMax(2), 131);
  Random::InitState(7);
  for (int a = 0; a < SpinRules::Sectors; ++a) {
    // The values 0 and 1 hit both ends of the landing band, where a spill into the neighbouring
    // sector would show first.
    for (float u : {0.f, 1.f, Random::Range(0.f, 1.f), Random::Range(0.f, 1.f)}) {
      float landing = SpinRules::LandingAngle(a, u);
      EXPECT_GE(landing, SpinRules::LandingMin(a));
      EXPECT_LE(landing, SpinRules::LandingMax(a));
      // Whole turns must not change the sector, and they make the angle negative: 93 becomes
      // -3507, which SectorAt has to fold back correctly.
      float wheel = landing - 3600;  // ten turns back, as the wheel is tweened
      EXPECT_EQ(SpinRules::SectorAt(wheel), a);
      // The sector's own icon then stands under the pointer, at the top.
      float icon = std::fmod(wheel + SpinRules::SectorAngle(a) + 3600 + 180, 360.f) - 180;
      // Shifting by 180 around the fmod gives a signed distance from the top, so 350 degrees reads
      // as -10. Less than half a sector either way means the icon is the nearest one.
      EXPECT_LT(std::fabs(icon), SpinRules::SectorDegrees / 2) << "prize " << a;
    }
  }
}

TEST(SpinRules, TheRestEndsAtTwelveHoursAlsoWhenTheClockGoesBack) {
  const int64_t start = Clock::ToSeconds({2026, 3, 1, 20, 0, 0});
  EXPECT_EQ(SpinRules::RestRemaining(start, 0), -1) << "no rest stored";
  EXPECT_EQ(SpinRules::RestRemaining(start, start), 43200);
  EXPECT_EQ(SpinRules::RestRemaining(start + 43199, start), 1);
  EXPECT_EQ(SpinRules::RestRemaining(start + 43200, start), -1);
  // Elapsed time is negative here. Without the cap the rest would last a further 30 days.
  EXPECT_EQ(SpinRules::RestRemaining(start - 86400 * 30, start), 43200) << "set back a month: still 12 h at most";
}

// A stored day of 0 marks a ladder in progress, which is resumed whatever the date. A day is
// stored only with the fifth video, and storeDay is what should be kept from now on.
TEST(FreeCoinRules, TheLadderByStoredDayAndCount) {
  // Only the distance between this and the stored days matters.
  const int64_t today = 739000;
  struct Case {
    int64_t storedDay;
    int storedTimes;
    int videos;
    bool finished;
    int64_t storeDay;
  } cases[] = {
      {0, 0, 0, false, 0},           {0, 3, 3, false, 0},
      {today - 1, 5, 0, false, 0},   // the fifth was yesterday: a fresh ladder
      {today, 5, 5, true, today},    // closed until midnight
      {today + 3, 5, 5, true, today},  // the clock went back: still closed, until the new midnight
      {0, 9, 0, false, 0},           // a count past five is a finished ladder, started again
  };
  for (const Case& c : cases) {
    FreeCoinRules::Ladder l = FreeCoinRules::Read(c.storedDay, c.storedTimes, today);
    EXPECT_EQ(l.videos, c.videos) << c.storedDay << "/" << c.storedTimes;
    EXPECT_EQ(l.finished, c.finished);
    EXPECT_EQ(l.storeDay, c.storeDay);
  }
  EXPECT_FLOAT_EQ(FreeCoinRules::Fill(3), 0.6f);
  // The marker moves towards smaller x as videos are watched, 180 units over the first three.
  EXPECT_FLOAT_EQ(FreeCoinRules::MarkerX(3), 44);
  EXPECT_FLOAT_EQ(FreeCoinRules::MarkerX(0), 224);
}

}  // namespace
