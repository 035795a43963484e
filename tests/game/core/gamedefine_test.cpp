/*
 * Pins the numbers that GameDefine hands to the rest of the game: star, combo and praise lookups,
 * enumeration values and day arithmetic. The clock tests set a local time through Clock and read
 * it back through GameDefine, so the expected values don't depend on when the test runs.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "game/core/GameDefine.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(GameDefineTest, TablesClampAtTheirLastEntry) {
  struct Case { int index; int stars; float combo; const char* praise; };
  // Rows 10 and 100 agree in all three columns, which is what shows the clamping. The columns
  // level off at different places: praise has reached its last text by 7, while the combo time
  // still falls from 5 to 3 after that.
  const Case cases[] = {
      {0, 100, 10, "game_nice_good"},
      {4, 900, 7, "game_nice_amazing"},
      {5, 900, 6, "game_nice_spectacular"},
      {7, 900, 5, "game_nice_unbelievable"},
      {10, 900, 3, "game_nice_unbelievable"},
      {100, 900, 3, "game_nice_unbelievable"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameDefine::BoxStarNumAt(c.index), c.stars) << c.index;
    EXPECT_FLOAT_EQ(GameDefine::GetComboDeltaTime(c.index), c.combo) << c.index;
    EXPECT_EQ(GameDefine::GetComboSpNams(c.index), c.praise) << c.index;
  }
}

TEST(GameDefineTest, EnumerationValues) {
  EXPECT_EQ(GameDefine::GetGameModeIndex(GameDefine::GameMode::DragShop), 0);
  EXPECT_EQ(GameDefine::GetGameModeIndex(GameDefine::GameMode::ClickShop), 1);
  EXPECT_EQ(int(GameDefine::MissionType::MatchItem), 1);
  EXPECT_EQ(int(GameDefine::MissionType::ReviveTimes), 21);
  EXPECT_EQ(int(GameDefine::BuffType::BonusTime), 2);
}

class GameClockTest : public WorldTest {};

TEST_F(GameClockTest, DayRemainTimeAroundMidnight) {
  Clock::SetLocalNow({2026, 5, 4, 23, 59, 59});
  EXPECT_EQ(GameDefine::GetDayRemainTime(), 1);
  Clock::SetLocalNow({2026, 5, 5, 0, 0, 0});
  EXPECT_EQ(GameDefine::GetDayRemainTime(), 86400);
  Clock::SetLocalNow({2026, 5, 5, 12, 30, 0});
  // 12:30 is 45,000 seconds into the day, and 86,400 - 45,000 = 41,400. At midnight itself a full
  // day is left, not zero.
  EXPECT_EQ(GameDefine::GetDayRemainTime(), 41400);
}

TEST_F(GameClockTest, SystemDayChangesAtLocalMidnight) {
  Clock::SetLocalNow({2026, 5, 4, 23, 59, 59});
  int64_t day = GameDefine::GetSystemDay();
  int64_t seconds = GameDefine::GetSystemTime();
  Clock::Advance(1);
  EXPECT_EQ(GameDefine::GetSystemDay(), day + 1);
  EXPECT_EQ(GameDefine::GetSystemTime(), seconds + 1);
  // Whole division drops the time of day, so this holds only if both functions count from the same
  // local midnight.
  EXPECT_EQ(GameDefine::GetSystemTime() / 86400, GameDefine::GetSystemDay());
  // Seconds since 0001-01-01: 2026-05-05 is day 739,740.
  EXPECT_EQ(GameDefine::GetSystemDay(), 739740);
}

}  // namespace
