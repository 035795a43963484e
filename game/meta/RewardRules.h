#pragma once
#include <array>

#include "game/core/GameDefine.h"

// The reward screens' decisions: banking a won level's stars into the star bar, the bar's
// count-up time, paying a five-slot reward list, and where the star screen goes next.
struct RewardRules {
  // [0] shake, [1] time freeze, [2] hint, [3] take back, [4] coins.
  using RewardArray = std::array<int, 5>;

  // The bar runs from `from` to `to` (capped at the box size); `stored` is the new star count;
  // the box opens when the bar reaches the box size. Stars past the box size are not kept.
  struct StarBank {
    int from = 0, to = 0, stored = 0;
    bool opens = false;
  };
  static StarBank Bank(int storedStars, int wonStars, int boxSize);

  // Seconds the bar counts up: 14 stars a second, at most one second.
  static float CountUpTime(int from, int to);

  // Adds each positive count times `rate` to the player's props and coins.
  static void Pay(const RewardArray& list, int rate);

  // After the bar or the box: the home and next buttons in a normal level and in a challenge
  // whose day is not yet finished; otherwise back to the calendar.
  static bool ShowsNextButtons(GameDefine::GameMode mode, bool challengeDayFinished);

  // The analytics name of the doubled-by-video reward of a reward screen type (1 mission box,
  // 2 free coins, 3 spin prize, 4 month box).
  static const char* DoubleVideoName(int rewardType);
};
