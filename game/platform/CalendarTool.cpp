/*
 * Works out month pages and their text keys from plain year and month numbers. Start must run
 * before ShowNextMonth and ShowLastMonth, which compare with the range ends it sets; the other
 * helpers need no instance.
 */
#include "game/platform/CalendarTool.h"

#include <cstdio>

void CalendarTool::Start() {
  CurDateTime = Clock::LocalNow();
  StartDateTime = AddMonths(CurDateTime, -11);
}

// Counts months from year zero so that year borders need no special case: March 2024 less 11 gives
// 24279, which is April 2023.
LocalDateTime CalendarTool::AddMonths(const LocalDateTime& t, int months) {
  int index = t.year * 12 + (t.month - 1) + months;
  return LocalDateTime{index / 12, index % 12 + 1, 1, 0, 0, 0};
}

int CalendarTool::GetMonthDays(const LocalDateTime& t) { return Clock::DaysInMonth(t.year, t.month); }

int CalendarTool::GetMonthFirstWeekDay(const LocalDateTime& t) {
  return LocalDateTime{t.year, t.month, 1, 0, 0, 0}.DayOfWeek();
}

const std::string& CalendarTool::GetMonthName(const LocalDateTime& t) {
  // A month outside 1 to 12 gets the placeholder in slot 0.
  return MonthName[t.month >= 1 && t.month <= 12 ? t.month : 0];
}

std::string CalendarTool::GetMonthStr(const LocalDateTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d%02d", t.year, t.month);
  return buf;
}

std::string CalendarTool::GetDayStr(const LocalDateTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d%02d%02d", t.year, t.month, t.day);
  return buf;
}

bool CalendarTool::ShowNextMonth(const LocalDateTime& t) const {
  return !(t.year == CurDateTime.year && t.month == CurDateTime.month);
}

bool CalendarTool::ShowLastMonth(const LocalDateTime& t) const {
  return !(t.year == StartDateTime.year && t.month == StartDateTime.month);
}
