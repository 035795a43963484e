#pragma once
#include <string>
#include <vector>

// The level start screen's decisions: when a booster unlocks and with what, how its stock
// badge reads, what a tap on a slot or on the purchase button does, and when a free booster
// is offered for a video.
struct LevelStartRules {
  static constexpr int Count = 3;  // magnet, clock, magic wand

  // A locked booster (any stored count below 0) unlocks once the player reaches its level.
  static bool Unlocks(int index, int stock, int playerLevel);
  // One magnet to try; the clock and the wand start empty.
  static int UnlockStock(int index) { return index == 0 ? 1 : 0; }

  struct Badge {
    std::string text;
    int fontSize;
  };
  // The count, or "+" (bigger) when there is none left.
  static Badge StockBadge(int stock);

  enum class SlotClick { Ignore, Toggle, OpenPurchase };
  static SlotClick OnSlot(int stock, bool lessonAllows);

  enum class Purchase { Ignore, Buy, TopUp };
  static Purchase OnBuy(bool alreadyBought, int coins);

  // The three stored counters of the free-video offer.
  struct OfferState {
    int stored = -1;        // the booster on offer, -1 none
    int withoutOffer = 0;   // showings without an offer
    int withOffer = 0;      // showings with the stored offer
  };
  // One showing of the screen: the booster offered on it (-1 none), the counters moved on.
  // empty: unlocked boosters without stock; stocked: boosters with stock; draw(list) picks
  // one of a list. Unforced, three showings with an offer follow three without.
  static int CheckVideoFree(OfferState& state, const std::vector<int>& empty, const std::vector<int>& stocked,
                            bool forced, int (*draw)(const std::vector<int>&));
  // The weighted pick of a list for a number r in [0, total weight).
  static int CalNewVideoBuff(const std::vector<int>& list, int r);
  static int TotalWeight(const std::vector<int>& list);
  // The weighted pick with the game's random numbers.
  static int DrawVideoBuff(const std::vector<int>& list);
};
