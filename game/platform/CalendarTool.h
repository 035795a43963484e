#pragma once
#include <array>
#include <string>

#include "engine/core/Clock.h"
#include "game/core/Singleton.h"

// The calendar behind the daily challenge: month pages from eleven months back to now,
// and the day and month texts that key its stored progress.
class CalendarTool : public SingletonComponent<CalendarTool> {
 public:
  LocalDateTime CurDateTime;
  LocalDateTime StartDateTime;
  static inline const std::array<std::string, 7> WeekDay{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static inline const std::array<std::string, 13> MonthName{
      "Month", "January", "February", "March", "April", "May", "June",
      "July", "August", "September", "October", "November", "December"};

  void Start() override;

  static int GetMonthDays(const LocalDateTime& caltime);
  static int GetMonthFirstWeekDay(const LocalDateTime& caltime);
  static const std::string& GetMonthName(const LocalDateTime& caltime);
  static std::string GetMonthStr(const LocalDateTime& caltime);
  static std::string GetDayStr(const LocalDateTime& caltime);
  bool ShowNextMonth(const LocalDateTime& caltime) const;
  bool ShowLastMonth(const LocalDateTime& caltime) const;

  // The first day of the month `months` away from the given one (negative: earlier).
  static LocalDateTime AddMonths(const LocalDateTime& caltime, int months);
};
