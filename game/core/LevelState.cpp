#include "game/core/LevelState.h"

#include "engine/core/Engine.h"

LevelState& LevelState::Current() {
  static LevelState current;
  static const bool resetHooked = [] {
    Engine::hooks().reset += [] { current = LevelState{}; };
    return true;
  }();
  (void)resetHooked;
  return current;
}
