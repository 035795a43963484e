/*
 * Hands CoinCountUp two callbacks, one for each rolled number and one for the end, and mirrors
 * both onto the menu when there is one.
 */
#include "game/screens/menu/MenuCoinLabel.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/persist/PrefsManager.h"
#include "game/screens/menu/UIMenu.h"

MenuCoinLabel::MenuCoinLabel() {
  SetCoinRoll(
      [this](int shown) {
        showCoins(shown);
        if (UIMenu* menu = UIMenu::Get()) menu->UpdateCoin(shown);
      },
      [this] { CointTimerFinish(); });
}

void MenuCoinLabel::UpdateCoin(int add) {
  // Stored first, because CointTimerFinish reads the total back from PrefsManager.
  PrefsManager::AddCoin(add);
  CointTimerFinish();
}

void MenuCoinLabel::CointTimerFinish() {
  showCoins(PrefsManager::GetCoin());
  if (UIMenu* menu = UIMenu::Get()) menu->UpdateCoin();
}

void MenuCoinLabel::showCoins(int coins) {
  if (CoinLabel) CoinLabel->text = std::to_string(coins);
}
