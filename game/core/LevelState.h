#pragma once
#include <cstdint>

#include "game/core/GameDefine.h"

struct LevelData;
struct DailyChallengeData;

// The level being played. The game flow (GameManager) writes the level, its record, the mode
// and the chosen boosters when it creates a level; the result screen counts the revives.
// Every other part of the game only reads it.
struct LevelState {
  GameDefine::GameMode CurGameMode = GameDefine::GameMode::Normal;
  int mCurBuffState = 0;
  int CurLevel = 0;
  LevelData* CurLevelData = nullptr;
  DailyChallengeData* CurChallengeData = nullptr;
  int DayOfYear = 0;
  int CurLevelReviveTimes = 0;
  int CurLevelVideoBuyCoinTimes = 0;
  int CurLevelCoinReviveEnoughTimes = 0;
  bool CurLevelCoinReviveEnoughFlag = true;
  int64_t GameStartTime = 0;

  // The level's play clock starts (level creation).
  void StartGameTime() { GameStartTime = GameDefine::GetSystemTime(); }
  // Reports the seconds played since the clock started or last reported, then restarts it.
  // Nothing is reported while no level has started the clock.
  void SaveGameTime();
  void ResetReviveBookkeeping() {
    CurLevelReviveTimes = 0;
    CurLevelVideoBuyCoinTimes = 0;
    CurLevelCoinReviveEnoughTimes = 0;
    CurLevelCoinReviveEnoughFlag = true;
  }

  // Cleared with the engine's world (Engine::Reset): no level yet.
  static LevelState& Current();
};
