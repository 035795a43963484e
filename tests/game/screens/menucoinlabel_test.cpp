/*
 * Checks that a pop-up's coin label and the menu's own label show the same amount while coins are
 * paid, at once or as a roll. The stored balance takes the whole sum immediately; the labels catch
 * up as the test feeds seconds into CoinTimer by hand. The pop-up's label must also work after the
 * menu is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/persist/PrefsManager.h"
#include "game/screens/menu/MenuCoinLabel.h"
#include "game/screens/menu/UIMenu.h"
#include "tests/game/screens/ScreenFixture.h"

namespace {

// A pop-up's coin label over the menu.
class PopUpCoins : public MenuCoinLabel {};

class MenuCoinLabelTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Clock::SetLocalNow({2024, 3, 10, 12, 0, 0});
    DataManager::InitData();
    menu = UIMenu::Create(canvasObject);
    coins.CoinLabel = GameObject::Create("CoinLabel", canvasObject)->AddComponent<ui::Text>();
    // Adding the difference makes the balance 40, whatever was stored before.
    PrefsManager::AddCoin(40 - PrefsManager::GetCoin());
  }
  void TearDown() override {
    Clock::UseSystemClock();
    ScreenTest::TearDown();
  }
  std::string Shown() const { return coins.CoinLabel->text; }
  std::string MenuShows() const { return menu->CoinLabel ? menu->CoinLabel->text : "(no label)"; }

  UIMenu* menu = nullptr;
  PopUpCoins coins;
};

TEST_F(MenuCoinLabelTest, ARollShowsOnThePopUpAndTheMenuAlike) {
  coins.UpdateCoinWithTime(60, 1);
  EXPECT_EQ(PrefsManager::GetCoin(), 100);
  struct Step {
    float seconds;
    const char* shown;
  };
  // 60 coins in one second from 40: half a second shows 70, 0.75 s shows 85, and the last step
  // runs to 1.25 s yet stops at 100.
  for (Step s : {Step{0.5f, "70"}, Step{0.25f, "85"}, Step{0.5f, "100"}}) {
    coins.CoinTimer.TimerUpdate(s.seconds);
    EXPECT_EQ(Shown(), s.shown);
    EXPECT_EQ(MenuShows(), s.shown);
  }
  coins.UpdateCoin(25);
  EXPECT_EQ(Shown(), "125") << "paid at once";
  EXPECT_EQ(MenuShows(), "125");
}

TEST_F(MenuCoinLabelTest, WithoutTheMenuThePopUpStillCounts) {
  GameObject::DestroyImmediate(&menu->gameObject());
  coins.UpdateCoinWithTime(10, 0.5f);
  coins.CoinTimer.TimerUpdate(1);
  EXPECT_EQ(Shown(), "50");
}

}  // namespace
