/*
 * Holds the numbers, tables and enumerations that the game's rules share, along with a few
 * settings that may change at run time. Several tables are parallel, or are indexed by an enum's
 * value, so their order is part of their meaning. The lookup functions clamp their index, which
 * lets counters run past a table's end and stay on its last entry.
 */
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <glm/vec4.hpp>
#include <string>

// The game's rule numbers, tables, enumerations and clock functions.
struct GameDefine {
  // Constants.
  static constexpr float VideoBackDelayTime = 0.5f;
  static constexpr int ThemeSelectNum = 3;
  static constexpr int ShopSelectNum = 3;
  static constexpr int BuffCoinPrice = 150;
  static constexpr int ToolCoinPrice = 100;
  static inline const std::string ToolTakeBackStr = "game_refresh";
  static inline const std::string ToolTipStr = "game_tips";
  static inline const std::string ToolTimeFreezeStr = "game_suspend";
  static inline const std::string ToolShakeStr = "game_mixing";
  static constexpr int ExtraStartLevel = 4;
  static constexpr int ExtraBoxLevelDelta = 3;
  static constexpr int LevelRewardRate = 5;
  static constexpr int PackageStartLevel = 21;
  static constexpr int ItemPackageMaxNum = 6;
  static constexpr int VideoCoinRewardNum = 50;
  // A zero-based record index, not a level number: GameManager repeats the level table from here
  // once the levels run out. The second value serves the click-to-enter play style.
  static constexpr int LevelLoopStartIndex = 10;
  static constexpr int LevelLoopStartIndex2 = 50;
  static constexpr float BonusTimeAddComboTime = 2.0f;
  static constexpr int BonusDeltaTime = 120;
  static constexpr int BonusMinTime = 30;
  static constexpr float ToolTipsDeltaTime = 10.0f;
  static constexpr int TimeAdd = 60;
  static constexpr int FreeCoinVideoNum = 60;
  static constexpr int FreeCoinUnlockLevel = 9;
  static constexpr int SpinUnlockLevel = 7;
  static constexpr int64_t SpinRefreshTime = 43200;
  static constexpr int MissionUnlockLevel = 5;
  static constexpr int DailyChallegeUnlockLevel = 10;

  // Settings that change while the game runs.
  static inline float BannerHeight = -1;
  // Both colours are white and differ only in alpha, so going from one to the other fades without
  // a tint.
  static inline glm::vec4 UIShowColor{1, 1, 1, 1};
  static inline glm::vec4 UIHideColor{1, 1, 1, 0};
  // Inline static data is one object for the whole program, so a change made anywhere is seen by
  // every reader.
  static inline int TimeFreeze = 10;

  // Tables.
  static inline const std::array<std::string, 4> ToturialResID{"55", "56", "10", "45"};
  static inline const std::array<int, 6> LevelRewardCoins{15, 17, 19, 21, 23, 25};
  static inline const std::array<int, 5> BoxStarNums{100, 300, 500, 700, 900};
  static inline const std::array<int, 10> BoxCoinRewardNums{25, 30, 35, 40, 45, 50, 55, 60, 65, 70};
  // Longer than the name table below, and each clamps by its own size: index 9 gives 4 here but
  // already the last name there.
  static inline const std::array<float, 11> ComboDeltaTimes{10, 9, 8, 7, 7, 6, 5, 5, 4, 4, 3};
  static inline const std::array<std::string, 8> ComboSpNames{
      "game_nice_good",      "game_nice_great",       "game_nice_excellent",     "game_nice_awesome",
      "game_nice_amazing",   "game_nice_spectacular", "game_nice_extraordinary", "game_nice_unbelievable"};
  static inline const std::array<std::string, 3> BuffIcon{"prop_select_xitieshi", "prop_select_clock2",
                                                          "prop_select_mofabang"};
  // This table and the Buff tables around it are indexed by BuffType, so a new booster needs an
  // entry in each, at the same position.
  static inline const std::array<int, 3> BuffUnlockedLevel{15, 20, 25};
  static inline const std::array<int, 3> BuffWeight{50, 30, 20};
  static inline const std::array<std::string, 3> BuffNameID{"100045", "100047", "100049"};
  static inline const std::array<std::string, 3> BuffName{"Magnet", "Clock", "Magic Wand"};
  static inline const std::array<std::string, 3> BuffDecID{"100046", "100048", "100050"};
  static inline const std::array<std::string, 3> BuffDec{"Use the magnet to collect some objects",
                                                         "Use the clock to get extra {0}s",
                                                         "Use the magic wand at the beginning"};

  // GameManager casts the GameType number of a challenge record straight to this enum, so the
  // values must keep matching the data.
  enum class GameMode : int32_t { Normal = 0, ChallengeClear = 1, ChallengeMidClear = 2, ChallengeStar = 3, DragShop = 4, ClickShop = 5 };
  enum class ToolType : int32_t { TakeBack = 0, Tips = 1, TimeFreeze = 2, Shake = 3, VideoAddCoin = 4 };
  // The first three values are also bit positions in the chosen-booster state: Magnet is 1,
  // TimeAdd 2 and BonusTime 4. ALL is no booster of its own, and the loop that applies them stops
  // before it.
  enum class BuffType : int32_t { Magnet = 0, TimeAdd = 1, BonusTime = 2, ALL = 3 };
  // Numbering starts at 1, so a zeroed value matches no mission.
  enum class MissionType : int32_t {
    MatchItem = 1, GetStar = 2, Combo = 3, Level = 4, UseProps = 5, UseBuffs = 6, UseCoins = 7,
    GetProps = 8, LogOn = 9, FillFail = 10, TimeOutFail = 11, UnlockShopItem = 12, UnlockTheme = 13,
    Challenge = 14, VideoAds = 15, Spin = 16, GameTime = 17, Mofabang = 18, StarBox = 19,
    ExtraBox = 20, ReviveTimes = 21
  };

  using OnDelegateEvent = std::function<void()>;
  using OnDelegateStringEvent = std::function<void(const std::string& id)>;
  using OnDelegateIntEvent = std::function<void(int32_t id)>;

  // Meant for the shop modes: DragShop gives 0 and ClickShop 1. The other modes come out negative,
  // Normal as -4, and can't serve as an index.
  static int GetGameModeIndex(GameMode mode) { return int(mode) - 4; }
  // Stars needed to open the star box of an index; indexes past the table use its last entry.
  static int BoxStarNumAt(int starBoxIndex);
  // Index 3 and index 4 both give 7; from 10 upwards the answer stays 3.
  static float GetComboDeltaTime(int index);
  static const std::string& GetComboSpNams(int index);

  // Local wall clock: seconds since 0001-01-01, day number, seconds to midnight.
  static int64_t GetSystemTime();
  // Whole days since the same origin, so it steps at local midnight and two values can be
  // subtracted to count days.
  static int64_t GetSystemDay();
  static int GetDayRemainTime();
};
