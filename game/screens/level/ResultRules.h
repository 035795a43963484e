#pragma once
#include <vector>

struct ThemeData;

// The numbers of the result screen: the coins a won level pays and the next-theme bar.
struct ResultRules {
  // Coins for a win at level L: by the theme band that holds L (the last band when none does).
  static int RewardCoin(int level, const std::vector<ThemeData>& themes);

  struct ThemeBar {
    float start = 0, target = 0;  // percent
  };
  // The bar's move for a win at player level `level` (before the win), between the levels
  // minLevel and maxLevel (the next theme's unlock level).
  static ThemeBar Bar(int level, int minLevel, int maxLevel);
  // The slider minimum to store when none is: the unlock level of the band holding level + 1.
  static int SliderMinLevel(int level, const std::vector<ThemeData>& themes);
  // What the bar shows for v percent: the label number and the slider value.
  static int BarLabel(float v);
  static float BarValue(float v);
};
