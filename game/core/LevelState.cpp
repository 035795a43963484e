/*
 * Keeps one shared level state and reports play time to the missions through
 * MissionEvents::PlayTimeSaved.
 */
#include "game/core/LevelState.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "game/core/MissionEvents.h"

LevelState& LevelState::Current() {
  // A reset assigns over this same object, so references handed out earlier stay valid.
  static LevelState current;
  static const bool resetHooked = [] {
    Engine::hooks().reset += [] { current = LevelState{}; };
    return true;
  }();
  (void)resetHooked;
  return current;
}

void LevelState::SaveGameTime() {
  int64_t now = GameDefine::GetSystemTime();
  int64_t elapsed = now - GameStartTime;
  // A clock set back gives a negative span, which is not reported.
  if (GameStartTime > 0 && elapsed > 0)
    MissionEvents::PlayTimeSaved.Invoke(int(std::min<int64_t>(elapsed, std::numeric_limits<int32_t>::max())));
  GameStartTime = now;
}
