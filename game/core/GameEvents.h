#pragma once
#include "engine/core/Event.h"

// The four game-wide events. The game flow raises the start; the collection box raises the
// pause and the finish; the HUD raises the finish on a time-out, and the pause and the resume
// around its own pop-ups; the result screen raises the resume after a revive. The game flow
// (GameManager) carries the same names.
struct GameEvents {
  static inline Event<> GameStartEvent;
  static inline Event<> GamePauseEvent;
  static inline Event<> GameResumeEvent;
  static inline Event<bool, bool> GameFinishedEvent;  // IsWin, IsContainerFull
};
