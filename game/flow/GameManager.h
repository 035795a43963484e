#pragma once

#include "game/core/GameEvents.h"
#include "game/core/Singleton.h"

struct LevelData;
struct DailyChallengeData;

// The flow of a run: turns a level number into a level and hands it to the field, starts
// numbered and daily levels, applies the chosen boosters when the drop is over and raises the
// start, measures play time and schedules the reminder when the player leaves. The level it
// makes is LevelState::Current(); the four game-wide events are GameEvents'.
class GameManager : public SingletonComponent<GameManager>, public GameEvents {
 public:
  void Awake() override;
  void OnDestroy() override;

  void initLevel(int newLevel);
  static LevelData* GetCurLevel(int levelID);
  // Position in a table of n records of level `levelID`, looping over the tail from loopStart.
  static int LevelRecordIndex(int levelID, int n, int loopStart);
  void CreateLevel(int newLevel, bool IsRestart);
  void CreateChallengeLevel(int daytimes, int mDayOfYear, bool IsRestart);
  // The record for the play count `times` of the day kept in LevelState::DayOfYear.
  static DailyChallengeData* GetChallengeLevel(int times);
  void ShowBuffEffect();
  void QuitGame();

  // The level snapshot: writes the level in play to the snapshot file, or rebuilds the level
  // the file holds (false, logged, when there is none it can rebuild).
  void SaveRunningLevel();
  bool RestoreSavedLevel();

  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;

 private:
  Routine StartBuffEffect();
  void scheduleReminder();
};
