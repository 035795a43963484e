#pragma once
#include <cstdint>
#include <optional>

// The local wall clock. Tests set it to any day and hour; the game reads it through here.
struct LocalDateTime {
  int year = 1, month = 1, day = 1;  // month 1-12, day 1-31
  int hour = 0, minute = 0, second = 0;
  int DayOfWeek() const;  // 0 = Sunday
  int DayOfYear() const;  // 1-366
  bool operator==(const LocalDateTime&) const = default;
};

namespace Clock {

// Local time now, in whole seconds since 0001-01-01 00:00:00.
int64_t LocalSeconds();
LocalDateTime LocalNow();

// Pins the clock to a local time; it then stays there until advanced or released.
void SetLocalNow(const LocalDateTime& when);
void Advance(int64_t seconds);
void UseSystemClock();
bool IsPinned();

int64_t ToSeconds(const LocalDateTime& when);
LocalDateTime FromSeconds(int64_t seconds);
int64_t DaysFromCivil(int year, int month, int day);  // days since 0001-01-01
int DaysInMonth(int year, int month);
bool IsLeapYear(int year);

}  // namespace Clock
