/*
 * Decides what the level start screen does with boosters, working on values passed in and leaving
 * storage to the caller. A negative stock means locked, zero means unlocked but empty.
 * CheckVideoFree moves the caller's OfferState on, so the same state has to be handed back at the
 * next showing.
 */
#include "game/screens/level/LevelStartRules.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/core/GameDefine.h"

bool LevelStartRules::Unlocks(int index, int stock, int playerLevel) {
  return index >= 0 && index < Count && stock < 0 && playerLevel >= GameDefine::BuffUnlockedLevel[size_t(index)];
}

LevelStartRules::Badge LevelStartRules::StockBadge(int stock) {
  if (stock <= 0) return {"+", 40};
  return {std::to_string(stock), 32};
}

LevelStartRules::SlotClick LevelStartRules::OnSlot(int stock, bool lessonAllows) {
  if (!lessonAllows || stock < 0) return SlotClick::Ignore;
  return stock > 0 ? SlotClick::Toggle : SlotClick::OpenPurchase;
}

LevelStartRules::Purchase LevelStartRules::OnBuy(bool alreadyBought, int coins) {
  if (alreadyBought) return Purchase::Ignore;
  return coins >= GameDefine::BuffCoinPrice ? Purchase::Buy : Purchase::TopUp;
}

// Unforced from fresh counters, showings 1 to 3 return -1, showing 4 draws an offer, 5 and 6
// repeat it, and 7 withdraws it.
int LevelStartRules::CheckVideoFree(OfferState& state, const std::vector<int>& empty, const std::vector<int>& stocked,
                                    bool forced, int (*draw)(const std::vector<int>&)) {
  if (empty.empty() && stocked.empty()) return -1;
  auto makeOffer = [&] {
    state.stored = draw(!empty.empty() ? empty : stocked);
    state.withOffer = 1;
    state.withoutOffer = 0;
    return state.stored;
  };
  if (state.stored < 0) {
    ++state.withoutOffer;
    int t = state.withoutOffer;
    if (!forced && (t == 1 || (t - 1) % 3 != 0)) return -1;
    return makeOffer();
  }
  ++state.withOffer;
  if ((state.withOffer - 1) % 3 != 0) {
    bool stillEmpty = std::find(empty.begin(), empty.end(), state.stored) != empty.end();
    // An offer whose booster is no longer empty is replaced while another is, and its count
    // restarts at 1.
    if (!empty.empty() && !stillEmpty) return makeOffer();
    return state.stored;
  }
  if (forced) return makeOffer();
  state.stored = -1;
  state.withOffer = 0;
  // This showing already counts as the first without an offer; starting from 0 would make the
  // pause four long.
  state.withoutOffer = 1;
  return -1;
}

int LevelStartRules::TotalWeight(const std::vector<int>& list) {
  int sum = 0;
  for (int index : list)
    if (index >= 0 && index < Count) sum += GameDefine::BuffWeight[size_t(index)];
  return sum;
}

// Walks the list, subtracting weights until one exceeds r. With weights 5, 3 and 2, r = 6 passes
// the first (6 - 5 = 1) and picks the second, since 3 > 1.
int LevelStartRules::CalNewVideoBuff(const std::vector<int>& list, int r) {
  for (int index : list) {
    if (index < 0 || index >= Count) continue;
    int weight = GameDefine::BuffWeight[size_t(index)];
    if (weight > r) return index;
    r -= weight;
  }
  return -1;
}

int LevelStartRules::DrawVideoBuff(const std::vector<int>& list) {
  int total = TotalWeight(list);
  return total > 0 ? CalNewVideoBuff(list, Random::Range(0, total)) : -1;
}
