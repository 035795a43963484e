#pragma once
#include <cstdint>
#include <vector>

// The menu's decisions: which entries the player's level opens, the once-a-day log-on, and
// when the store and spin markers show.
struct MenuRules {
  static bool MissionsOpen(int level) { return level > 4; }
  static bool SpinShown(int level) { return level >= 7; }
  static bool FreeCoinShown(int level) { return level >= 9; }
  static bool DailyOpen(int level) { return level > 9; }
  static bool LogOnCounts(int level) { return level >= 5; }

  // The once-a-day step at stored level 5 or above: on a new day it stores the day, counts a
  // log-on for the missions, resets the day's free coins and, 12 h after the last spin count,
  // the spins. True when it ran.
  static bool CheckLogOn(int level);

  // The store marker: the cheapest price still to buy (the sorted price at the owned count)
  // is affordable; never when everything is owned.
  static bool ShopTipsShown(std::vector<int> prices, int owned, int coins);
  // Seconds until the spin is available again, -1 when it is now.
  static int64_t SpinRemainTime(int64_t now, int64_t spinCountTime);
};
