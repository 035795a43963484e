/*
 * Computes the calendar's answers from the arguments and fixed tables alone, keeping no state;
 * MonthFill and BoxToOpen share the thresholds of BoxTargets, so bar and boxes agree.
 */
#include "game/meta/ChallengeRules.h"

#include <algorithm>

// With firstWeekDay 3 and 31 days, cell 2 is empty, cell 3 shows 1, cell 33 shows 31 and cell 34
// is empty.
int ChallengeRules::CellDay(int cell, int firstWeekDay, int daysInMonth) {
  int day = cell - firstWeekDay + 1;
  return day >= 1 && day <= daysInMonth ? day : 0;
}

std::array<int, 3> ChallengeRules::BoxTargets(int daysInMonth) { return {7, 15, daysInMonth}; }

float ChallengeRules::MonthFill(int points, int daysInMonth) {
  std::array<int, 3> T = BoxTargets(daysInMonth);
  points = std::clamp(points, 0, daysInMonth);
  for (size_t i = 0; i < T.size(); ++i) {
    if (T[i] < points) continue;
    if (i == 0) return TargetValue[0] / float(T[0]) * float(points);
    int span = T[i] - T[i - 1];
    if (span <= 0) return TargetValue[i];
    // For 11 points in a 30-day month: 0.32 + 0.40 / 8 * 4 = 0.52.
    return TargetValue[i - 1] + (TargetValue[i] - TargetValue[i - 1]) / float(span) * float(points - T[i - 1]);
  }
  return 1;
}

int ChallengeRules::BoxToOpen(int points, const std::array<int, 3>& opened, int daysInMonth) {
  std::array<int, 3> T = BoxTargets(daysInMonth);
  for (int i = 0; i < 3; ++i)
    if (opened[size_t(i)] != 1 && T[size_t(i)] <= points) return i;
  return -1;
}

ChallengeRules::DayPanel ChallengeRules::Panel(int dayTimes, bool isToday, bool videoUnlocked) {
  if (dayTimes == -1) return DayPanel::Finished;
  return isToday || videoUnlocked ? DayPanel::Play : DayPanel::Video;
}

int ChallengeRules::ShownTimes(int dayTimes) { return std::clamp(dayTimes, 0, DayMaxTimes); }

bool ChallengeRules::SameDay(const LocalDateTime& a, const LocalDateTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

bool ChallengeRules::Selectable(const LocalDateTime& day, const LocalDateTime& now) {
  return Clock::DaysFromCivil(day.year, day.month, day.day) <= Clock::DaysFromCivil(now.year, now.month, now.day);
}

LocalDateTime ChallengeRules::AddDays(const LocalDateTime& t, int days) {
  // Counts from midnight, so the time of day is dropped; negative days go back.
  return Clock::FromSeconds(Clock::ToSeconds(Midnight(t)) + int64_t(days) * 86400);
}

int ChallengeRules::ChallengeIndex(int dayOfYear, int dayTimes, int records) {
  if (records <= 0) return -1;
  // Day 2 with one win gives 1 * 3 + 1 = 4. The clamp keeps a finished day, -1 or 3, within its
  // own three records.
  int slot = std::max(dayOfYear - 1, 0) * DayMaxTimes + std::clamp(dayTimes, 0, DayMaxTimes - 1);
  return slot % records;
}
