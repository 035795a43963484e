// The good bot reaches for a prop when it helps, through the HUD's buttons.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/bot/LevelBot.h"
#include "game/field/FieldLayers.h"
#include "game/field/GameController.h"
#include "game/field/ItemBase.h"
#include "game/field/ItemContainer.h"
#include "game/field/ItemManager.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/DesktopActivity.h"
#include "game/platform/Platform.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameWiring.h"
#include "game/screens/level/HudProps.h"
#include "game/screens/level/UIGamePlay.h"
#include "game/screens/menu/UIMenu.h"
#include "tests/support/MenuPlay.h"
#include "tests/support/TestWorld.h"

namespace {

// Boots the real game to a running level 6 with a bot attached, so each test starts from live play
// and only has to arrange the situation in which a prop helps.
class BotPropsTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Platform::SetActivity(std::make_shared<DesktopActivity>(DesktopActivity::Instant()));
    GameWiring::Wire();
    Platform::Instance();
    PrefsManager::SetCurLevel(6);  // past the lessons: every prop unlocked, one of each given
    // Must be set before the scene is loaded, because the bot is created from this callback. The
    // callback holds this fixture's pointer, which is why TearDown clears it.
    GameScene::OnBuilt = [this] { bot = GameObject::Create("LevelBot")->AddComponent<LevelBot>(); };
    GameScene::Register();
    Scene::Current().LoadScene(GameScene::kBoot);
    ASSERT_TRUE(fast.RunUntil([] { return UIMenu::Get() && UIMenu::Get()->IsShown(); }, 15));
    PlayFromMenu(fast);
    ASSERT_TRUE(fast.RunUntil([] { return GameController::Instance()->IsGamePlaying; }, 20));
  }
  void TearDown() override {
    GameScene::OnBuilt = nullptr;
    Engine::Reset();
    Platform::SetActivity(nullptr);
    WorldTest::TearDown();
  }
  HeadlessLoop fast{1.0f / 30};
  LevelBot* bot = nullptr;
};

TEST_F(BotPropsTest, TipsFetchesTheThirdOfAPairOutOfReach) {
  ASSERT_EQ(HudProps::Stock(HudProps::Tips), 1);
  // The bot is switched off while the test arranges the box, or it would make moves of its own in
  // between.
  bot->SetEnabled(false);
  // Groups the loose objects by the data they share. The map is ordered by address, so the first
  // group is an arbitrary kind; the test needs just three or more of it.
  std::map<const void*, std::vector<ItemBase*>> byKind;
  for (ItemBase* item : ItemManager::Instance()->EnableList) byKind[item->CurData].push_back(item);
  std::vector<ItemBase*>& kind = byKind.begin()->second;
  ASSERT_GE(kind.size(), 3u);
  ItemContainer* box = ItemContainer::Instance();
  // Calls the object and the box directly instead of using the pointer, so exactly two of the
  // chosen kind are sent whatever lies on top of them.
  for (int i = 0; i < 2; ++i) {
    kind[size_t(i)]->ClickSelect();
    box->CheckClickItem(kind[size_t(i)]);
  }
  fast.RunSeconds(1);
  // Index 0 and 1 went to the box; the rest of the kind changes layer, which leaves the Tips prop
  // as the way to complete the triple.
  for (size_t i = 2; i < kind.size(); ++i) kind[i]->gameObject().SetLayer(FieldLayers::SelectItem);  // out of reach
  bot->SetEnabled(true);
  ASSERT_TRUE(fast.RunUntil([&] { return bot->result.propsUsed[HudProps::Tips] == 1; }, 3))
      << LevelBot::Describe(bot->result);
  EXPECT_EQ(HudProps::Stock(HudProps::Tips), 0);
}

TEST_F(BotPropsTest, TimeFreezeWhenTheClockRunsLow) {
  UIGamePlay* hud = UIGamePlay::Get();
  ASSERT_TRUE(hud->clock.IsShowTime);
  // Writing the remaining time directly saves playing the level down to its last seconds; the bot,
  // still enabled here, then has three seconds to react.
  hud->clock.GameTimeRemaining = 15;
  ASSERT_TRUE(fast.RunUntil([&] { return bot->result.propsUsed[HudProps::TimeFreeze] == 1; }, 3))
      << LevelBot::Describe(bot->result);
  EXPECT_TRUE(hud->clock.TimeFreeze);
  EXPECT_NE(LevelBot::Describe(bot->result).find("time freeze 1"), std::string::npos);
}

}  // namespace
