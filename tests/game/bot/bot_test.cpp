#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/field/FieldLayers.h"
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

struct BotCase {
  bool tapStyle;
  LevelBot::Strategy strategy;
  int level;
  bool wins;
};

class LevelBotTest : public WorldTest, public ::testing::WithParamInterface<BotCase> {
 protected:
  void TearDown() override {
    GameSettingManager::StyleOverride.reset();
    WorldTest::TearDown();
  }
};

// The whole field, played through the pointer exactly as a player's touches arrive.
TEST_P(LevelBotTest, PlaysALevelToItsEnd) {
  const BotCase& c = GetParam();
  GameSettingManager::StyleOverride = c.tapStyle;
  GameWiring::Wire();
  GameScene::BuildGameScene();
  auto* bot = GameObject::Create("Bot")->AddComponent<LevelBot>();
  bot->strategy = c.strategy;
  Step();
  SceneController::Instance()->ChangeScreen();
  int finishes = 0;
  GameEvents::GameFinishedEvent.Add([&](bool, bool) { ++finishes; }, this);
  GameManager::Instance()->CreateLevel(c.level, false);

  HeadlessLoop slow(1.0f / 30);
  ASSERT_TRUE(slow.RunUntil([&] { return bot->result.finished; }, 240));
  slow.RunSeconds(1.5f);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(bot->result.won, c.wins) << LevelBot::Describe(bot->result);
  if (c.wins) {
    EXPECT_TRUE(ItemManager::Instance()->EnableList.empty());
    EXPECT_TRUE(ItemContainer::Instance()->CurItemList.empty());
  } else {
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

// A crafted field no touch reaches: a slab on the objects' own layer laid over the settled
// heap covers every object. The bot says what it sees instead of waiting in silence, the
// field drops the covered objects again (onto the slab, where a touch reaches them), and
// the level is played to its end.
class FieldRescueTest : public WorldTest {
 protected:
  void TearDown() override {
    GameSettingManager::StyleOverride.reset();
    WorldTest::TearDown();
  }
  LogCapture log;
};

TEST_F(FieldRescueTest, ObjectsNoTouchReachesDropAgainAndTheLevelEnds) {
  GameSettingManager::StyleOverride = true;
  GameWiring::Wire();
  GameScene::BuildGameScene();
  auto* bot = GameObject::Create("Bot")->AddComponent<LevelBot>();
  Step();
  SceneController::Instance()->ChangeScreen();
  GameManager::Instance()->CreateLevel(6, false);
  HeadlessLoop slow(1.0f / 30);
  ASSERT_TRUE(slow.RunUntil([&] { return bot->result.moves > 0; }, 60));
  bot->SetEnabled(false);
  slow.RunSeconds(2);  // the heap settles

  ItemManager* field = ItemManager::Instance();
  glm::vec3 drop = field->GeneratePoint->position();
  GameObject* lid = GameObject::Create("Lid");
  lid->SetLayer(FieldLayers::Item);
  lid->transform().SetPosition({drop.x, 1.2f, drop.z});
  lid->AddComponent<BoxCollider>()->SetSize({40, 0.2f, 40});
  bot->SetEnabled(true);
  ASSERT_TRUE(slow.RunUntil([&] { return !bot->noMoveReason.empty(); }, 5));
  EXPECT_NE(bot->noMoveReason.find("covered"), std::string::npos) << bot->noMoveReason;
  EXPECT_EQ(bot->noMoveReason.find("touchable"), std::string::npos) << bot->noMoveReason;

  ASSERT_TRUE(slow.RunUntil([&] { return log.Contains("out of reach drop again"); }, 2 * field->DeltaCheckTime + 1));
  ASSERT_TRUE(slow.RunUntil([&] { return bot->result.finished; }, 300)) << LevelBot::Situation();
  EXPECT_TRUE(bot->result.won) << LevelBot::Describe(bot->result);
}

}  // namespace
