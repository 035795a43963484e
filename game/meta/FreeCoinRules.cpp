/*
 * Works out the ladder position from a stored day and video count, and looks up the matching
 * slider and marker values.
 */
#include "game/meta/FreeCoinRules.h"

#include <algorithm>

FreeCoinRules::Ladder FreeCoinRules::Read(int64_t storedDay, int storedTimes, int64_t today) {
  if (storedDay != 0 && storedDay >= today) return {DayMaxTimes, true, today, storedTimes};
  int videos = std::clamp(storedTimes, 0, DayMaxTimes);
  // A full count from an earlier day starts again at 0.
  if (videos == DayMaxTimes) videos = 0;
  return {videos, false, 0, videos};
}

float FreeCoinRules::Fill(int videos) { return SliderValue[size_t(std::clamp(videos, 0, DayMaxTimes))]; }
float FreeCoinRules::MarkerX(int videos) { return MoveX[size_t(std::clamp(videos, 0, DayMaxTimes))]; }
