#pragma once
#include <cstdint>

#include "engine/core/Event.h"
#include "game/core/GameDefine.h"
#include "game/core/Singleton.h"

struct LevelData;
struct DailyChallengeData;

// The flow of a run: turns a level number into a level, starts numbered and daily levels,
// applies the chosen boosters, owns the four game-wide events, measures play time, paces
// interstitials and schedules the reminder when the player leaves.
class GameManager : public SingletonComponent<GameManager> {
 public:
  static inline Event<> GameStartEvent;
  static inline Event<> GamePauseEvent;
  static inline Event<> GameResumeEvent;
  static inline Event<bool, bool> GameFinishedEvent;  // IsWin, IsContainerFull

  GameDefine::GameMode CurGameMode = GameDefine::GameMode::Normal;
  int mCurBuffState = 0;
  int CurLevel = 0;
  LevelData* CurLevelData = nullptr;
  int CurLevelReviveTimes = 0;
  int CurLevelVideoBuyCoinTimes = 0;
  int CurLevelCoinReviveEnoughTimes = 0;
  bool CurLevelCoinReviveEnoughFlag = true;
  int64_t GameStartTime = 0;
  DailyChallengeData* CurChallengeData = nullptr;
  int DayOfYear = 0;
  static constexpr float DelayInSecondsBetweenInterstitialAds = 30.0f;
  float lastInterstitialTime = 0;
  bool IsShowInterstitial = false;
  bool IsShowVideo = false;

  int CurBuffState() const { return mCurBuffState; }
  void SetCurBuffState(int state) { mCurBuffState = state; }

  void initLevel(int newLevel);
  LevelData* GetCurLevel(int levelID);
  // Position in a table of n records of level `levelID`, looping over the tail from loopStart.
  static int LevelRecordIndex(int levelID, int n, int loopStart);
  void CreateLevel(int newLevel, bool IsRestart);
  void CreateChallengeLevel(int daytimes, int mDayOfYear, bool IsRestart);
  DailyChallengeData* GetChallengeLevel(int times);
  void ShowBuffEffect();
  void SaveGameTime();
  void QuitGame();
  bool CanShowInterstitialAds() const;
  bool ShowInterstitialAds();
  void ShowRewardVideo();
  void RewardedVideoDisplayed(bool completed);

  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;

 private:
  Routine StartBuffEffect();
  void resetReviveBookkeeping();
  void scheduleReminder();
  static float realNow();
};
