// The store reached from the menu's button, and what it sells reaching the levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/DataManager.h"
#include "game/data/ItemData.h"
#include "game/field/GameController.h"
#include "game/field/ItemManager.h"
#include "game/meta/UIStore.h"
#include "game/persist/PrefsManager.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameWiring.h"
#include "game/screens/level/HudProps.h"
#include "game/screens/menu/UIMenu.h"
#include "tests/support/BootedGame.h"
#include "tests/support/MenuPlay.h"
#include "tests/support/TestWorld.h"

namespace {

// The real store and menu are driven here, first with the normal tables and then with a table and
// stored values that are partly unusable. This fixture stores level 3 before booting to the menu,
// so the boot already sees it. The first test buys through the buttons, closes the store and
// starts a level, following the purchase from the shop record to the level's list of kinds. The
// second fixture places its own folder ahead of the asset roots, and its test writes the bad input
// before the boot reads it.
class StoreLoopTest : public BootedGameTest {
 protected:
  void SetUp() override {
    BootedGameTest::SetUp();
    PrefsManager::SetCurLevel(3);
    BootToMenu();
  }
};

TEST_F(StoreLoopTest, AnItemUnlockedInTheStoreIsDrawnByTheNextLevel) {
  UIMenu* menu = UIMenu::Get();
  // The menu has two layouts, each with its own store button. The visible group decides which one
  // can be clicked, and a missing group counts as the old layout.
  bool newLayout = menu->NewGroup && menu->NewGroup->alpha > 0;
  Click(newLayout ? menu->ShopBtnNew : menu->ShopBtn);
  UIStore* store = UIStore::Get();
  ASSERT_TRUE(store->IsShown()) << "the menu's store button opens the store";
  ASSERT_FALSE(store->ShopDataList.empty());
  // Adds exactly the price of one draw, so the balance of 0 expected later shows that the price
  // was taken once and that nothing else paid in.
  PrefsManager::AddCoin(store->CurRandomCoin);
  fast.RunSeconds(0.5f);  // the pop-in
  Click(store->RandomBtn);
  // The flag stays up while the draw runs; the bought item is looked up once it has dropped.
  ASSERT_TRUE(fast.RunUntil([&] { return !store->RandomFlag; }, 3));
  const ShopData* bought = nullptr;
  // State 1 marks a bought item. The pointer found here is used again after the store closes and
  // the level starts, so the shop records must stay loaded until then.
  for (const ShopData* record : store->ShopDataList)
    if (PrefsManager::GetShopItemState(record->ID) == 1) bought = record;
  ASSERT_NE(bought, nullptr);
  EXPECT_EQ(PrefsManager::GetCoin(), 0);
  Click(store->CloseBtn);
  EXPECT_FALSE(store->IsShown());
  EXPECT_TRUE(menu->IsShown());

  PlayFromMenu(fast);
  ASSERT_TRUE(fast.RunUntil([] { return GameController::Instance()->IsGamePlaying; }, 20));
  // Read after play has begun, when the level has chosen its kinds.
  const auto& kinds = ItemManager::Instance()->SelectItems;
  EXPECT_TRUE(std::any_of(kinds.begin(), kinds.end(), [&](const ItemData* k) { return k->ID == bought->ResID; }))
      << "kind " << bought->ResID << " is among the level's kinds";
}

// Progress and tables from outside: a store row selling a kind that does not exist, a stored
// lesson step out of range and a prop count stored negative are logged and read sensibly.
class BadInputTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    root = std::filesystem::temp_directory_path() / "trioheap-badinput";
    // Clears what an interrupted earlier run may have left, so that the table written by the test
    // is the one present.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Data");
    savedRoots = Files::AssetRoots();
    // The test's folder goes first and the normal roots follow, so its ShopData.csv takes the
    // place of the usual one while other assets are still found.
    std::vector<std::string> roots{root.string()};
    roots.insert(roots.end(), savedRoots.begin(), savedRoots.end());
    Files::SetAssetRoots(roots);
    // Resources and tables loaded through the former roots are dropped; otherwise the shop table
    // could be served from memory and the test's file ignored.
    Resources::UnloadAll();
    DataManager::Unload();
  }
  // The engine stops before its assets change under it. The roots are put back before both
  // unloads, so later loads in this process no longer see the test's table.
  void TearDown() override {
    Engine::Reset();
    Files::SetAssetRoots(savedRoots);
    Resources::UnloadAll();
    DataManager::Unload();
    std::filesystem::remove_all(root);
    WorldTest::TearDown();
  }
  std::filesystem::path root;
  std::vector<std::string> savedRoots;
  HeadlessLoop fast{1.0f / 30};
};

TEST_F(BadInputTest, TheGameGoesOnWithBadRowsAndStoredValues) {
  // Row 2 names a kind that does not exist and is also the cheapest, so a price of 100 in the
  // store would reveal that it had been kept.
  std::ofstream(root / "Data" / "ShopData.csv") << "*,ID,ResID,mIcon,mPrice\n*,1,180,icon_Cat,300\n"
                                                   "*,2,no-such-kind,icon_Rabbit,100\n*,3,183,icon_Rabbit,200\n";
  PlayerPrefs::SetInt("Tutorial", 9);
  PlayerPrefs::SetInt("ToolTips", -4);
  // The two values above were written straight to PlayerPrefs, so the cache is dropped to make
  // PrefsManager read them.
  PrefsManager::ResetCache();
  GameWiring::Wire();
  PrefsManager::SetCurLevel(3);
  GameScene::Register();
  Scene::Current().LoadScene(GameScene::kBoot);
  ASSERT_TRUE(fast.RunUntil([] { return UIMenu::Get() && UIMenu::Get()->IsShown(); }, 15));

  EXPECT_EQ(PrefsManager::GetTutorial(), 3);
  EXPECT_TRUE(log.Contains("tutorial step 9", Log::Level::Warning));
  // The stored -4 is read as 0 and the gift of 1 makes 1; adding to the stored number would give
  // -3.
  EXPECT_EQ(HudProps::Stock(HudProps::Tips), 1) << "the start-up gift lands on none, not on -4";
  EXPECT_TRUE(log.Contains("negative", Log::Level::Warning));

  UIMenu::Get()->OnClickShop();
  UIStore* store = UIStore::Get();
  ASSERT_TRUE(store->IsShown());
  ASSERT_EQ(store->ShopDataList.size(), 2u) << "the row without a kind is skipped";
  EXPECT_TRUE(log.Contains("no-such-kind", Log::Level::Warning));
  // The rows that remain cost 300 and 200.
  EXPECT_EQ(store->CurRandomCoin, 200);

  PlayFromMenu(fast);
  ASSERT_TRUE(fast.RunUntil([] { return GameController::Instance()->IsGamePlaying; }, 20)) << "the level still plays";
}

}  // namespace
