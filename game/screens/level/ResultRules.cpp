/*
 * Works out the result screen's coin reward and theme progress bar from the level and the theme
 * ranges.
 */
#include "game/screens/level/ResultRules.h"

#include <algorithm>
#include <cstdint>

#include "game/core/GameDefine.h"
#include "game/data/ThemeData.h"

int ResultRules::RewardCoin(int level, const std::vector<ThemeData>& themes) {
  int index = int(themes.size()) - 1;
  for (int i = 0; i < int(themes.size()); ++i)
    if (themes[i].UnlockLevel <= level && level <= themes[i].MaxLevel) {
      index = i;
      break;
    }
  const auto& coins = GameDefine::LevelRewardCoins;
  // A level outside the themes keeps the last index; an empty theme list gives -1, which the clamp
  // turns into 0.
  return coins[std::clamp(index, 0, int(coins.size()) - 1)];
}

// Bar runs from before to after this level: level 15 in 11 to 21 gives 40 and 50.
ResultRules::ThemeBar ResultRules::Bar(int level, int minLevel, int maxLevel) {
  double span = double(maxLevel) - minLevel;
  if (span <= 0) return {100, 100};
  ThemeBar bar;
  if (minLevel <= level && level < maxLevel) bar.start = float((double(level) - minLevel) * 100 / span);
  bar.target = float((double(level) - minLevel + 1) * 100 / span);
  return bar;
}

int ResultRules::SliderMinLevel(int level, const std::vector<ThemeData>& themes) {
  // Tests the next level, widened to 64 bits so that adding 1 cannot overflow.
  for (const ThemeData& theme : themes)
    if (theme.UnlockLevel <= int64_t(level) + 1 && int64_t(level) + 1 <= theme.MaxLevel) return theme.UnlockLevel;
  return 0;
}

int ResultRules::BarLabel(float v) { return int(std::min(v, 100.0f)); }

// An empty bar still shows 0.178, and 50 percent maps to 0.589.
float ResultRules::BarValue(float v) { return 0.178f + (1 - 0.178f) * std::min(v, 100.0f) / 100; }
