#pragma once
#include <string>

#include "game/core/GameDefine.h"
#include "game/core/Link.h"

// Every call that goes up the game's layers, in one list. The layers, bottom to top: core,
// data, persist, platform, field, screens/framework, screens (level, menu, meta, rooms),
// flow, scene. A folder includes only folders before it; where a part below must call a
// part above, it calls one of these links, and the game's wiring (scene/GameWiring.cpp)
// sets every one of them at start-up.
struct Links {
  // Data records (data) ask the play style and the quality tier (platform). Until they are
  // set: the tap style, not the lowest tier.
  static inline Link<bool()> IsClickEnterFlag{"IsClickEnterFlag", [] { return true; }};
  static inline Link<bool()> IsWorstQuality{"IsWorstQuality", [] { return false; }};

  // Localization (data) asks the device language of the native bridge (platform), stores the
  // player's language (persist) and passes its code to the notifications (platform).
  static inline Link<std::string()> GetLanguage{"GetLanguage"};
  static inline Link<void(int language)> StoreLanguage{"StoreLanguage"};
  static inline Link<void(const std::string& code)> PushLocalizationCode{"PushLocalizationCode"};

  // The progress store (persist) reports to analytics (platform).
  static inline Link<void(const std::string& propName)> ReportPropGot{"ReportPropGot"};
  static inline Link<void(int buffIndex)> ReportBuffGot{"ReportBuffGot"};
  static inline Link<void(int buffIndex)> ReportBuffUsed{"ReportBuffUsed"};
  static inline Link<void(int failNum)> ReportSegmentFailNum{"ReportSegmentFailNum"};
  static inline Link<void(int missionTotal)> ReportMissionTotal{"ReportMissionTotal"};

  // Screens start levels through the game flow.
  static inline Link<void(int level)> InitLevel{"InitLevel"};
  static inline Link<void(int level, bool IsRestart)> CreateLevel{"CreateLevel"};
  static inline Link<void(int daytimes, int dayOfYear, bool IsRestart)> CreateChallengeLevel{"CreateChallengeLevel"};
};
