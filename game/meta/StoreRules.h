#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/core/GameDefine.h"

// The store's decisions: what a random unlock costs, which sprite tells an affordable price
// from one that is not, the order of the highlight run across the grid, and each prop's
// names in the analytics and its description in the prop pop-up.
struct StoreRules {
  static constexpr int PropPrice = GameDefine::ToolCoinPrice;
  static constexpr int VideoCoins = GameDefine::VideoCoinRewardNum;

  struct Prop {
    GameDefine::ToolType type;
    int index;              // the HUD's prop index
    const char* buyName;    // analytics BuyProps
    const char* videoName;  // analytics VideoBtnClick / VideoBtnFinish of the pop-up
    const char* textKey;
    const char* text;       // the pop-up's description
    const char* icon;
  };
  // The prop of a store type, or none for a type that is not a prop.
  static const Prop* PropOf(GameDefine::ToolType type);

  // The next random unlock's price: the ascending price at the owned count, or the highest
  // when the owned count is past the end; 0 without prices.
  static int RandomPrice(std::vector<int> prices, int owned);
  // The random and pop-up buy buttons: green when the price cannot be paid, else orange.
  static const char* PriceSprite(int coins, int price);
  // The props page's buy buttons.
  static const char* PropBuySprite(int coins);

  // The cells the highlight run lights, in order: 8 drawn from a bag of the locked cells
  // (refilled whenever it runs empty), then the target. random(n) gives 0 <= r < n.
  static std::vector<int> HighlightRun(const std::vector<int>& locked, int target, const std::function<int(int)>& random);
};
