#pragma once
#include "game/screens/framework/CoinCountUp.h"

namespace ui {
class Text;
}

// The coin label of a pop-up over the menu (the calendar, the missions, the free coins),
// which keeps the menu's own count in step: each number of a roll shows on both, and at the
// end both show the stored total.
class MenuCoinLabel : public CoinCountUp {
 public:
  MenuCoinLabel();

  ui::Text* CoinLabel = nullptr;

  // Pays at once.
  void UpdateCoin(int add);
  // Pays at once and rolls the labels up to the new total over `seconds`.
  void UpdateCoinWithTime(int add, float seconds) { AddCoinWithRoll(add, seconds); }
  // Both labels show the stored total (the end of a roll, and after a reward screen paid).
  void CointTimerFinish();

 protected:
  void showCoins(int coins);
};
