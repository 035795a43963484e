/*
 * Holds the sums and choices behind the reward screens. Only Pay changes anything, by adding to
 * the player's stored props and coins; the others just compute from their arguments, so the caller
 * must store the star count that Bank returns.
 */
#include "game/meta/RewardRules.h"

#include <algorithm>
#include <limits>

#include "game/persist/PrefsManager.h"

RewardRules::StarBank RewardRules::Bank(int storedStars, int wonStars, int boxSize) {
  StarBank bank;
  bank.from = std::max(storedStars, 0);
  // Summed in 64 bits so it cannot overflow. With a box size of 60, 50 and 8 store 58, while 55
  // and 12 fill the bar to 60, open the box and store 0.
  int64_t to = int64_t(bank.from) + std::max(wonStars, 0);
  if (to < boxSize) {
    bank.to = int(to);
    bank.stored = bank.to;
    return bank;
  }
  bank.to = boxSize;
  bank.stored = 0;
  bank.opens = true;
  return bank;
}

// 7 stars take half a second; 14 or more take the full second.
float RewardRules::CountUpTime(int from, int to) { return std::min(float(to - from) / 14.f, 1.f); }

void RewardRules::Pay(const RewardArray& list, int rate) {
  // The product is held within the int range, so a large count cannot wrap to a negative payment.
  auto times = [rate](int n) {
    return int(std::clamp<int64_t>(int64_t(n) * rate, 0, std::numeric_limits<int32_t>::max()));
  };
  if (list[0] > 0) PrefsManager::AddShakeNum(times(list[0]));
  if (list[1] > 0) PrefsManager::AddTimeFreezeNum(times(list[1]));
  if (list[2] > 0) PrefsManager::AddTipsNum(times(list[2]));
  if (list[3] > 0) PrefsManager::AddTakeBackNum(times(list[3]));
  if (list[4] > 0) PrefsManager::AddCoin(times(list[4]));
}

bool RewardRules::ShowsNextButtons(GameDefine::GameMode mode, bool challengeDayFinished) {
  return mode == GameDefine::GameMode::Normal || !challengeDayFinished;
}

const char* RewardRules::DoubleVideoName(int rewardType) {
  switch (rewardType) {
    case 1: return "MissionDouble";
    case 2: return "FreeCoinRewardDouble";
    case 3: return "SpinRewardDouble";
    case 4: return "MonthBoxRewardDouble";
    default: return "RewardDouble";
  }
}
