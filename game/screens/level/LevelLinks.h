#pragma once
#include <functional>

#include "game/core/GameDefine.h"

// Calls from the level screens into parts of the game that are reached through a link set
// when those parts start: the tutorial overlay, the prop pop-up of the store, the bonus time,
// the star boxes, the level start screen, the game rooms and the missions. An unset link is
// skipped (that part of the game is not there), so the level plays on without it.
struct LevelLinks {
  // Tutorial overlay.
  static inline std::function<int()> CurTutorialType;  // 0: none running
  static inline std::function<void(int type)> FinishToolTutorial;
  static inline std::function<void()> CloseTutorial;
  // Store pop-up selling one prop; it raises the resume event when it closes.
  static inline std::function<void(GameDefine::ToolType)> ShowPopStore;
  // Bonus time: the advert break, and the challenge form after a star target.
  static inline std::function<void()> ShowBonusLoad;
  static inline std::function<void(bool challenge)> ShowBonusTime;
  // After a won level: the star boxes bank the level's stars and go on.
  static inline std::function<void()> ShowStarReward;
  // Level start screen before a restart: forced video offer, then its play button's call.
  static inline std::function<void(GameDefine::OnDelegateEvent play)> ShowLevelStartForRestart;
  // Level start screen from the menu.
  static inline std::function<void(GameDefine::OnDelegateEvent play)> ShowLevelStart;
  // Daily challenge calendar after going home from a challenge.
  static inline std::function<void()> ShowChallenge;
  // Game rooms: progress in percent, restart after a revive, close on the way home.
  static inline std::function<int(GameDefine::GameMode)> RoomProgress;
  static inline std::function<void(GameDefine::GameMode)> RoomRestart;
  static inline std::function<void(GameDefine::GameMode)> CloseRoom;
  // Missions.
  static inline std::function<void(GameDefine::MissionType, int target, int value)> UpdateMission;
  static inline std::function<void(GameDefine::MissionType, int target, int value, bool newTips)> UpdateMissionAndSave;
  static inline std::function<int()> CheckFinishMission;
  static inline std::function<void()> UnlockMission;

  static int TutorialType() { return CurTutorialType ? CurTutorialType() : 0; }
  static void Mission(GameDefine::MissionType type, int target, int value) {
    if (UpdateMission) UpdateMission(type, target, value);
  }
  static void MissionAndSave(GameDefine::MissionType type, int target, int value, bool newTips = false) {
    if (UpdateMissionAndSave) UpdateMissionAndSave(type, target, value, newTips);
  }
};
