#pragma once
#include <functional>

// What the data records ask of the rest of the game, wired once at start-up: the play
// style switch (GameSettingManager::IsClickEnterFlag) and whether the device is on the
// Worst quality tier (QualityManager::CurrentQuality). Until then: tap style, not Worst.
struct DataHooks {
  static inline std::function<bool()> IsClickEnterFlag = [] { return true; };
  static inline std::function<bool()> IsWorstQuality = [] { return false; };

  static bool ClickEnter() { return IsClickEnterFlag && IsClickEnterFlag(); }
  static bool WorstQuality() { return IsWorstQuality && IsWorstQuality(); }
};
