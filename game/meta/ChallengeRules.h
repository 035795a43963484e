#pragma once
#include <array>

#include "engine/core/Clock.h"

// The daily challenge calendar's decisions: the month grid, the day panel, the month bar and
// its three boxes, and which challenge record a day's play count means.
struct ChallengeRules {
  static constexpr int MaxDayItems = 42;  // six weeks of seven cells
  static constexpr int DayMaxTimes = 3;   // challenge levels per day
  static constexpr std::array<float, 3> TargetValue{0.32f, 0.72f, 1.0f};

  // The day of month cell `cell` shows, or 0 when the cell is empty.
  static int CellDay(int cell, int firstWeekDay, int daysInMonth);
  // Points needed for each month box; the last is the whole month.
  static std::array<int, 3> BoxTargets(int daysInMonth);
  // The month bar: piecewise linear through (0, 0), (7, 0.32), (15, 0.72), (days, 1).
  static float MonthFill(int points, int daysInMonth);
  // The first closed box the points reach, -1 when none.
  static int BoxToOpen(int points, const std::array<int, 3>& opened, int daysInMonth);

  // What the selected day's panel offers.
  enum class DayPanel { Finished, Play, Video };
  static DayPanel Panel(int dayTimes, bool isToday, bool videoUnlocked);
  // The day's count as its bar shows it, 0..DayMaxTimes.
  static int ShownTimes(int dayTimes);
  // The day's challenges are all won (counted or not yet counted).
  static bool DayFinished(int dayTimes) { return dayTimes == -1 || dayTimes >= DayMaxTimes; }

  // A day up to today can be selected; later days are shown greyed.
  static bool Selectable(const LocalDateTime& day, const LocalDateTime& now);
  static bool SameDay(const LocalDateTime& a, const LocalDateTime& b);
  static LocalDateTime Midnight(const LocalDateTime& t) { return {t.year, t.month, t.day, 0, 0, 0}; }
  static LocalDateTime AddDays(const LocalDateTime& t, int days);

  // The challenge record played for a day of the year and its play count: the table holds the
  // challenges three by three, one day's worth each.
  static int ChallengeIndex(int dayOfYear, int dayTimes, int records);
};
