/*
 * Lets a bot play complete levels and checks how they end. Each case fixes the control style,
 * wires and builds the game scene, adds the bot, and only then creates the level. The loop runs
 * until the bot reports a finish, and the field and the item container are compared with the
 * expected win or loss.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/bot/LevelBot.h"
#include "game/scene/GameWiring.h"
#include "game/flow/GameManager.h"
#include "game/field/ItemContainer.h"
#include "game/field/ItemManager.h"
#include "game/field/SceneController.h"
#include "game/platform/GameSettingManager.h"
#include "game/scene/GameScene.h"
#include "tests/support/TestWorld.h"

namespace {

// One run: control style, how well the bot plays, the level, and whether it should win.
struct BotCase {
  bool tapStyle;
  LevelBot::Strategy strategy;
  int level;
  bool wins;
};

class LevelBotTest : public WorldTest, public ::testing::WithParamInterface<BotCase> {
 protected:
  void TearDown() override {
    // The override is static and would otherwise carry over into later tests.
    GameSettingManager::StyleOverride.reset();
    WorldTest::TearDown();
  }
};

// The whole field, played through the pointer exactly as a player's touches arrive.
TEST_P(LevelBotTest, PlaysALevelToItsEnd) {
  const BotCase& c = GetParam();
  // Set before wiring and building, so whatever reads the style there already sees this case's
  // value.
  GameSettingManager::StyleOverride = c.tapStyle;
  GameWiring::Wire();
  GameScene::BuildGameScene();
  auto* bot = GameObject::Create("Bot")->AddComponent<LevelBot>();
  bot->strategy = c.strategy;
  Step();
  SceneController::Instance()->ChangeScreen();
  int finishes = 0;
  // The handler writes to a local variable, so it is removed again at the end; this serves as its
  // key.
  GameEvents::GameFinishedEvent.Add([&](bool, bool) { ++finishes; }, this);
  GameManager::Instance()->CreateLevel(c.level, false);

  HeadlessLoop slow(1.0f / 30);
  ASSERT_TRUE(slow.RunUntil([&] { return bot->result.finished; }, 240));
  // Runs on after the end so that a second finish event would be counted too.
  slow.RunSeconds(1.5f);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(bot->result.won, c.wins) << LevelBot::Describe(bot->result);
  if (c.wins) {
    EXPECT_TRUE(ItemManager::Instance()->EnableList.empty());
    EXPECT_TRUE(ItemContainer::Instance()->CurItemList.empty());
  } else {
    // A loss must come from a full container holding seven items, not from another cause.
    EXPECT_TRUE(bot->result.boxFull);
    EXPECT_EQ(int(ItemContainer::Instance()->CurItemList.size()), 7);
  }
  GameEvents::GameFinishedEvent.RemoveAll(this);
}

INSTANTIATE_TEST_SUITE_P(Styles, LevelBotTest,
                         ::testing::Values(BotCase{true, LevelBot::Strategy::Good, 6, true},
                                           BotCase{false, LevelBot::Strategy::Good, 6, true},
                                           BotCase{true, LevelBot::Strategy::Careless, 12, false},
                                           BotCase{false, LevelBot::Strategy::Careless, 12, false}));

}  // namespace
