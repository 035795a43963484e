#pragma once
#include "engine/core/Event.h"

// What the progress store, the native bridge and the played level tell the missions (which
// sit above them). The missions subscribe; a part that wants mission progress from a place
// above the missions calls MissionManager directly instead.
struct MissionEvents {
  // Coins were spent (the amount asked for, positive).
  static inline Event<int> CoinsSpent;
  // Props were gained: the prop (GameDefine::ToolType) and how many.
  static inline Event<int, int> PropsGot;
  // A rewarded video was watched to the end.
  static inline Event<> RewardVideoWatched;
  // Seconds of play since the level started or since the last report.
  static inline Event<int> PlayTimeSaved;
};
