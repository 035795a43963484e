/*
 * Looks up the rule tables with clamped indexes and derives day figures from the local clock.
 */
#include "game/core/GameDefine.h"

#include <algorithm>

#include "engine/core/Clock.h"

int GameDefine::BoxStarNumAt(int starBoxIndex) {
  // Index 7 gives the last entry, 900, and -1 gives 100.
  int last = int(BoxStarNums.size()) - 1;
  return BoxStarNums[std::clamp(starBoxIndex, 0, last)];
}

float GameDefine::GetComboDeltaTime(int index) {
  return ComboDeltaTimes[std::clamp(index, 0, int(ComboDeltaTimes.size()) - 1)];
}

const std::string& GameDefine::GetComboSpNams(int index) {
  return ComboSpNames[std::clamp(index, 0, int(ComboSpNames.size()) - 1)];
}

int64_t GameDefine::GetSystemTime() { return Clock::LocalSeconds(); }

int64_t GameDefine::GetSystemDay() { return Clock::LocalSeconds() / 86400; }

int GameDefine::GetDayRemainTime() {
  LocalDateTime now = Clock::LocalNow();
  // Gives 86400 at midnight and 10 at 23:59:50.
  int remain = 86400 - (now.hour * 3600 + now.minute * 60 + now.second);
  return remain < 0 ? 86400 : remain;
}
