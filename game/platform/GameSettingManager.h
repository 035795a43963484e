#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/core/Singleton.h"

// Designer test settings that override level data, a few fixed feature switches, and the
// play-style switch (tap or drag).
class GameSettingManager : public SingletonComponent<GameSettingManager> {
 public:
  int TestTypeNum = 5;  // the scene sets 0 for normal play
  std::string ThemeID;
  bool IsTestColorAndSize = false;
  int TestGameTime = 0;
  bool IsSortFlag = false;
  std::string ColorStr;
  std::vector<int> ColorList;
  std::string SizeStr;
  std::vector<int> Sizes;
  bool IsTestChallenge = false;
  std::string ObjectID;
  std::vector<std::string> Items;
  int AllTypes = 0;
  int LevelTime = 0;
  int StarTarget = 0;

  // Tap style: the stored install mark "UserClickEnter" is 1, or the stored click-enter flag.
  static bool IsClickEnterFlag();
  // Pins the play style for a run (the --style option), whatever is stored.
  static inline std::optional<bool> StyleOverride;
  // Pins whether a level's countdown runs (the --countdown option), whatever the player has
  // unlocked: bot series that must end by the clock switch it on.
  static inline std::optional<bool> CountdownOverride;

  const std::vector<int>& GetColor();
  const std::vector<int>& GetSizes();
  const std::vector<std::string>& GetItems();
  int GetOneTypeNum(int index);

  bool IsTestSelfLevel() const { return false; }
  static bool IsShowLevelStartUI() { return true; }
  static bool IsShowMissionFlag() { return true; }
  static bool CanDragBackFlag() { return false; }
};
