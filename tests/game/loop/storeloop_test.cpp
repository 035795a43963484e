// The store reached from the menu's button, and what it sells reaching the levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/DataManager.h"
#include "game/data/ItemData.h"
#include "game/field/GameController.h"
#include "game/field/ItemManager.h"
#include "game/meta/UIStore.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/DesktopActivity.h"
#include "game/platform/Platform.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameWiring.h"
#include "game/screens/menu/UIMenu.h"
#include "tests/support/TestWorld.h"

namespace {

class StoreLoopTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Platform::SetActivity(std::make_shared<DesktopActivity>(DesktopActivity::Instant()));
    GameWiring::Wire();
    Platform::Instance();
    PrefsManager::SetCurLevel(3);
    GameScene::Register();
    Scene::Current().LoadScene(GameScene::kBoot);
    ASSERT_TRUE(fast.RunUntil([] { return UIMenu::Get() && UIMenu::Get()->IsShown(); }, 15));
  }
  void TearDown() override {
    Engine::Reset();
    Platform::SetActivity(nullptr);
    WorldTest::TearDown();
  }
  void Click(GameObject* element) {
    ASSERT_NE(element, nullptr);
    glm::vec3 p = element->transform().position();
    Input::PointerDown({p.x, p.y});
    fast.Step(1);
    Input::PointerUp({p.x, p.y});
    fast.Step(1);
  }
  HeadlessLoop fast{1.0f / 30};
};

TEST_F(StoreLoopTest, AnItemUnlockedInTheStoreIsDrawnByTheNextLevel) {
  UIMenu* menu = UIMenu::Get();
  bool newLayout = menu->NewGroup && menu->NewGroup->alpha > 0;
  Click(newLayout ? menu->ShopBtnNew : menu->ShopBtn);
  UIStore* store = UIStore::Get();
  ASSERT_TRUE(store->IsShown()) << "the menu's store button opens the store";
  ASSERT_FALSE(store->ShopDataList.empty());
  PrefsManager::AddCoin(store->CurRandomCoin);
  fast.RunSeconds(0.5f);  // the pop-in
  Click(store->RandomBtn);
  ASSERT_TRUE(fast.RunUntil([&] { return !store->RandomFlag; }, 3));
  const ShopData* bought = nullptr;
  for (const ShopData* record : store->ShopDataList)
    if (PrefsManager::GetShopItemState(record->ID) == 1) bought = record;
  ASSERT_NE(bought, nullptr);
  EXPECT_EQ(PrefsManager::GetCoin(), 0);
  Click(store->CloseBtn);
  EXPECT_FALSE(store->IsShown());
  EXPECT_TRUE(menu->IsShown());

  menu->OnClickStart();
  ASSERT_TRUE(fast.RunUntil([] { return GameController::Instance()->IsGamePlaying; }, 20));
  const auto& kinds = ItemManager::Instance()->SelectItems;
  EXPECT_TRUE(std::any_of(kinds.begin(), kinds.end(), [&](const ItemData* k) { return k->ID == bought->ResID; }))
      << "kind " << bought->ResID << " is among the level's kinds";
}

}  // namespace
