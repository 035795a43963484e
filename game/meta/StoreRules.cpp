/*
 * Answers the store's questions from its arguments and one constant table, keeping no state
 * between calls. The caller supplies the coins, the owned count and the random source.
 */
#include "game/meta/StoreRules.h"

#include <algorithm>

const StoreRules::Prop* StoreRules::PropOf(GameDefine::ToolType type) {
  using T = GameDefine::ToolType;
  static const std::array<Prop, 4> props{{
      {T::TakeBack, 0, "BackProps", "BackProp", "100254", "Use to cancel the last object", "game_refresh"},
      {T::Tips, 1, "PromptProps", "PromptProp", "100255", "Use to collect 3 objects", "game_tips"},
      {T::TimeFreeze, 2, "PauseProps", "PauseProp", "100256", "Use to freeze the clock", "game_suspend"},
      {T::Shake, 3, "ShakeProps", "ShakeProp", "100257", "Use to shake all the objects", "game_mixing"},
  }};
  for (const Prop& prop : props)
    if (prop.type == type) return &prop;
  return nullptr;
}

int StoreRules::RandomPrice(std::vector<int> prices, int owned) {
  // The list is taken by value, so sorting leaves the caller's order alone; back() below relies on
  // this check.
  if (prices.empty()) return 0;
  std::sort(prices.begin(), prices.end());
  return owned >= 0 && size_t(owned) < prices.size() ? prices[size_t(owned)] : prices.back();
}

const char* StoreRules::PriceSprite(int coins, int price) {
  // Green means too few coins here, while in PropBuySprite the same sprite is the affordable one.
  return coins < price ? "common_green_btn_m0" : "common_orange_btn_m";
}

const char* StoreRules::PropBuySprite(int coins) { return coins >= PropPrice ? "shop_btn_s" : "common_green_btn_m0"; }

std::vector<int> StoreRules::HighlightRun(const std::vector<int>& locked, int target,
                                          const std::function<int(int)>& random) {
  std::vector<int> run, bag;
  // An empty list could never refill the bag, so the run is the target alone.
  if (locked.empty()) return {target};
  while (run.size() < 8) {
    // With 3 locked cells the bag is filled three times, so the eight picks light two cells three
    // times and one twice.
    if (bag.empty()) bag = locked;
    size_t pick = size_t(std::clamp(random(int(bag.size())), 0, int(bag.size()) - 1));
    run.push_back(bag[pick]);
    bag.erase(bag.begin() + long(pick));
  }
  run.push_back(target);
  return run;
}
