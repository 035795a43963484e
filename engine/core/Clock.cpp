/*
 * Converts between calendar dates and a running count of seconds, and supplies the current local
 * time in that form. Reads go through LocalSeconds(), which prefers a pinned value over the system
 * clock. The pinned value is shared by the whole process and isn't locked.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace Clock {
namespace {

std::optional<int64_t>& pinned() {
  static std::optional<int64_t> p;
  return p;
}

// Howard Hinnant's civil-from-days, shifted so day 0 is 0001-01-01.
constexpr int64_t kEpochShift = 719162;  // days from 0001-01-01 to 1970-01-01

// Counts years from March, so the leap day falls at the end of a year and month lengths follow one
// formula. Eras are blocks of 400 years with 146097 days each. For 2000-03-01 the era is 5 and the
// day within it 0, giving 5 * 146097 - 719468 = 11017.
int64_t daysFromUnixCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  // Division truncates toward zero; taking off 399 first makes negative years round down to their
  // era.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + int64_t(doe) - 719468;
}

// The inverse of daysFromUnixCivil. Here mp counts months from March as 0, so 10 is January, and
// January and February need the year raised by one.
void civilFromUnixDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = unsigned(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = int64_t(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = int(doy - (153 * mp + 2) / 5 + 1);
  month = int(mp < 10 ? mp + 3 : mp - 9);
  year = int(y + (month <= 2));
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Guards the table index; a month outside 1-12 gets 30 instead of reading past the array.
  if (month < 1 || month > 12) return 30;
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

int64_t DaysFromCivil(int year, int month, int day) {
  return daysFromUnixCivil(year, unsigned(month), unsigned(day)) + kEpochShift;
}

// Fields are added without range checks, so hour 24 lands on midnight of the next day.
int64_t ToSeconds(const LocalDateTime& t) {
  return DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

LocalDateTime FromSeconds(int64_t seconds) {
  // Rounds down for times before the epoch: -1 second gives day -1 with 86399 seconds left, which
  // is 23:59:59.
  int64_t days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
  int64_t rest = seconds - days * 86400;
  LocalDateTime t;
  civilFromUnixDays(days - kEpochShift, t.year, t.month, t.day);
  t.hour = int(rest / 3600);
  t.minute = int(rest / 60 % 60);
  t.second = int(rest % 60);
  return t;
}

// Counts local calendar time as days of 86400 seconds, so the result can jump when the zone's
// offset changes, as with daylight saving.
int64_t LocalSeconds() {
  if (pinned()) return *pinned();
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  LocalDateTime t{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec};
  return ToSeconds(t);
}

LocalDateTime LocalNow() { return FromSeconds(LocalSeconds()); }

void SetLocalNow(const LocalDateTime& when) { pinned() = ToSeconds(when); }
void Advance(int64_t seconds) {
  // Advancing an unpinned clock pins it at the present time first, and it no longer runs by itself
  // afterwards.
  if (!pinned()) pinned() = LocalSeconds();
  *pinned() += seconds;
}
void UseSystemClock() { pinned().reset(); }
bool IsPinned() { return pinned().has_value(); }

}  // namespace Clock

// Day 0 plus 1 gives 1, Monday. For 2000-03-01 the day number is 730179, and 730180 % 7 = 3,
// Wednesday.
int LocalDateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return int((Clock::DaysFromCivil(year, month, day) + 1) % 7);
}

// Subtracting two day numbers takes care of leap years: 1 March is day 60, or 61 in a leap year.
int LocalDateTime::DayOfYear() const {
  return int(Clock::DaysFromCivil(year, month, day) - Clock::DaysFromCivil(year, 1, 1)) + 1;
}
