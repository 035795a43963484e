#pragma once
#include <array>
#include <cstdint>
#include <string>

// The player's lasting progress over the preference store: coins, stars, level, props and
// boosters, unlocked themes and store entries, tutorial flags, missions, day stamps of the
// daily features and settings. Callers use these operations, never the keys.
// Most single values are read from the store once per run and kept below; the setters write
// through at once. PrefsManager never flushes the store (the game flow does, on focus loss).
class PrefsManager {
 public:
  static void InitFirst();

  static int GetCoin();
  static void AddCoin(int value);
  static int GetStar();
  static void SetStar(int value);
  static int GetCurLevel();
  static void SetCurLevel(int value);
  static int GetSegmentFailNum();
  static void AddSegmentFailNum();
  static int GetWinTimes();
  static void SetWinTimes();
  static bool GetClickEnterFlag();

  static int GetTutorial();
  static void SetTutorial(int value);
  static int GetToolTutorial(const std::string& toolname);
  static void SetToolTutorial(const std::string& toolname);
  static int GetBuffTutorial(int index);
  static void SetBuffTutorial(int index);

  static int GetCheckSaveFlag();
  static void SetCheckSaveFlag(int value);
  static int GetSliderMinLevel();
  static void SetSliderMinLevel(int value);
  static int GetRateState();
  static void SetRateState();
  static int GetFlurryLevel();
  static void SetFlurryLevel(int value);
  static int GetClearFlurryLevel();
  static void SetClearFlurryLevel(int value);
  static int GetQualityFlag();
  static void SetQualityFlag();
  static int GetStarBoxIndex();
  static void SetStarBox();
  // Stars needed to open the player's current star box.
  static int GetBoxStarNum();

  static int GetTakeBackNum();
  static void AddTakeBackNum(int value);
  static int GetTipsNum();
  static void AddTipsNum(int value);
  static int GetTimeFreezeNum();
  static void AddTimeFreezeNum(int value);
  static int GetShakeNum();
  static void AddShakeNum(int value);

  // -1: locked; 0 or more: the owned count.
  static int GetBuffNum(int Buffindex);
  static void UnlockBuff(int Buffindex, int value);
  static void SetBuffNum(int Buffindex, int value);
  static int GetBuffUIShowTime();
  static void SetBuffUITimes(int value);
  static void ResetBuffUITimes(int value);
  static int GetBuffVideoShowTime();
  static void SetBuffVideoShowTime(int value);
  static void ResetBuffVideoShowTime(int value);
  static int GetCurVideoBuff();
  static void SetCurVideoBuff(int value);

  static int GetShopItemState(const std::string& id);
  static void SetShopItemState(const std::string& id);
  static std::string GetCurTheme();
  static void SetCurTheme(const std::string& id);
  static int GetThemeState(const std::string& id);
  static void SetThemeState(const std::string& id);

  static int GetSoundState();
  static void SetSoundState(int value);
  static int GetMusicState();
  static void SetMusicState(int value);
  static int GetVibrateState();
  static void SetVibrateState(bool on);

  static int GetMissionFlag();
  static void SetMissionFlag();
  static int GetMissionValue(int id);
  static void SetMissionValue(int id, int value);
  static int64_t GetMissionlongValue(int id);
  static void SetMissionlongValue(int id, int64_t value);
  static int GetMissionState(int id);
  static void SetMissionState(int id, int value);
  static int GetTargetMissionValue();
  static void SetTargetMissionValue(int add);

  static int64_t GetLogOnDay();
  static void SetLogOnDay(int64_t value);
  static int64_t GetReviveDay();
  static void SetReviveDay(int64_t value);
  static int GetCurFreeCoinTimes();
  static void SetCurFreeCoinTimes(int value);
  static int64_t GetFreeCoinDay();
  static void SetFreeCoinDay(int64_t value);
  static int GetCurSpinTimes();
  static void SetCurSpinTimes(int value);
  static int64_t GetSpinCountTime();
  static void SetSpinCountTime(int64_t value);

  static int64_t GetGameRoomRefreshDay(int gameindex);
  static void SetGameRoomRefreshDay(int gameindex, int64_t value);
  static int GetDragGameindex();
  static void SetDragGameindex(int value);
  static int GetClickGameindex();
  static void SetClickGameindex(int value);

  static int GetChaDayTimes(const std::string& name);
  static void SetChaDayTimes(const std::string& name, int value);
  static int GetChaDayVideoFlag(const std::string& name);
  static void SetChaDayVideoFlag(const std::string& name);
  static int GetMonthCurRewardNum(const std::string& name);
  static void SetMonthCurRewardNum(const std::string& name, int value);
  static int GetMonthBoxState(const std::string& BoxID);
  static void SetMonthBoxState(const std::string& BoxID);

  // The display language in use, stored for the native side; the game never reads it.
  static void SetLocalizationData(int language);

  // Forgets every mirrored value; runs by itself whenever the store is closed.
  static void ResetCache();

  // Set by InitFirst: 1 on an installation that started fresh, 2 on one that already had a
  // tutorial stage stored. Read by the play-style switch.
  static inline int UserClickEnter = 0;

  // The memory cache. -1 (or -2, or empty) means not read yet.
  static inline int Coin = -1, Star = -1, CurLevel = -1, TakeBackNum = -1, TipsNum = -1,
                    TimeFreezeNum = -1, ShakeNum = -1, CheckSaveFlag = -1, Rate = -1, FlurryLevel = -1,
                    ClearFlurryLevel = -1, WinTimes = -1, StarBox = -1, BuffVideoTimes = -1,
                    BuffUITimes = -1, TutorialFlag = -1, ClickEnterFlag = -1, SegmentFailNum = -1,
                    SliderMinLevel = -1, DragGameindex = -1, ClickGameindex = -1, FreeCoinTimes = -1,
                    SpinTimes = -1;
  static inline int64_t LogOnDay = -1, ReviveDay = -1, FreeCoinDay = -1, SpinCountTime = -1;
  static inline int CurVideoBuff = -2;
  static inline std::string CurTheme;
  static inline std::array<int, 3> BuffTutorial{-2, -2, -2};
  static inline std::array<int, 9> BuffNum{-2, -2, -2, -2, -2, -2, -2, -2, -2};
  static inline std::array<int64_t, 9> GameRoomRefreshDay{-2, -2, -2, -2, -2, -2, -2, -2, -2};
};
