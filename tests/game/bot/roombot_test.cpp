// The room bot walks from the menu into a room through the pointer and plays it, as
// `trioheap --room NAME --bot good|careless` does.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/bot/RoomBot.h"
#include "game/platform/Platform.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameWiring.h"
#include "game/screens/level/UIResult.h"
#include "tests/support/TempDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

struct RoomCase {
  RoomBot::Room room;
  RoomBot::Strategy strategy;
  bool wins;
};

// Runs the game from its boot scene with a temporary data folder for each case, so saved data from
// one run can't influence the next.
class RoomBotTest : public WorldTest, public ::testing::WithParamInterface<RoomCase> {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    dataDir.emplace();
    Platform::SetActivity(nullptr);
    GameWiring::Wire();
    // Called for its effect of creating the platform object; the result isn't needed. The data
    // folder already exists by then.
    Platform::Instance();
  }
  void TearDown() override {
    // The hook captures the test's local variables by reference, so it must not outlive the test
    // body.
    GameScene::OnBuilt = nullptr;
    // The engine is reset while the data folder still exists; the folder goes last.
    Engine::Reset();
    WorldTest::TearDown();
    dataDir.reset();
  }
  std::optional<TempDataDir> dataDir;
};

TEST_P(RoomBotTest, PlaysARoomToItsEnd) {
  const RoomCase& c = GetParam();
  RoomBot* bot = nullptr;
  // Installed before the boot scene loads. The bot is created when the game scene is built, so the
  // pointer stays null until then and the wait below tests it first.
  GameScene::OnBuilt = [&] {
    bot = GameObject::Create("RoomBot")->AddComponent<RoomBot>();
    bot->room = c.room;
    bot->strategy = c.strategy;
  };
  GameScene::Register();
  Scene::Current().LoadScene(GameScene::kBoot);
  HeadlessLoop slow(1.0f / 30);
  ASSERT_TRUE(slow.RunUntil([&] { return bot && bot->result.finished; }, 150)) << "the bot did not finish";
  EXPECT_TRUE(bot->result.entered);
  EXPECT_EQ(bot->result.won, c.wins) << RoomBot::Describe(c.room, bot->result);
  // Progress is all or nothing in these cases: a win reads 100 and a loss 0.
  EXPECT_EQ(bot->result.progress, c.wins ? 100 : 0);
  EXPECT_TRUE(UIResult::Get()->IsShown());
}

// The click room is played both ways, the drag room only to a win and the classic room only to a
// loss.
INSTANTIATE_TEST_SUITE_P(Rooms, RoomBotTest,
                         ::testing::Values(RoomCase{RoomBot::Room::Click, RoomBot::Strategy::Good, true},
                                           RoomCase{RoomBot::Room::Click, RoomBot::Strategy::Careless, false},
                                           RoomCase{RoomBot::Room::Drag, RoomBot::Strategy::Good, true},
                                           RoomCase{RoomBot::Room::Classic, RoomBot::Strategy::Careless, false}));

}  // namespace
