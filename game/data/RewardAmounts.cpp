/*
 * Packs a reward row's amounts into one cached array and hands out references to it, so a coin
 * redraw is also what later FixedRewardList calls return.
 */
#include "game/data/RewardAmounts.h"

#include "engine/core/Random.h"
#include "game/core/GameDefine.h"

RewardAmounts::RewardArray& RewardAmounts::FixedRewardList() {
  if (!RewardList) RewardList = RewardArray{ShakeProps, PauseProps, PromptProps, BackProps, Coin};
  return *RewardList;
}

RewardAmounts::RewardArray& RewardAmounts::DrawRewardList() {
  RewardArray& list = FixedRewardList();
  // Tests the column rather than list[4], so a row without coins keeps its 0.
  if (Coin > 0) {
    const auto& amounts = GameDefine::BoxCoinRewardNums;
    list[4] = amounts[Random::Range(0, int(amounts.size()))];
  }
  return list;
}
