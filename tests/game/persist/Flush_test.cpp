// When the progress store reaches the disk: the game flow flushes it when the app loses focus
// and when it quits.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/flow/GameManager.h"
#include "game/persist/PrefsManager.h"
#include "tests/support/TempDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

class FlushTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    dir.emplace();
    GameObject::Create("GameManager")->AddComponent<GameManager>();
    Step();
  }
  std::optional<TempDataDir> dir;  // made after the world, which sets its own data directory
};

TEST_F(FlushTest, LosingFocusSavesTheProgress) {
  PrefsManager::AddCoin(30);
  Engine::SetFocus(false);
  Step();
  PlayerPrefs::Close();
  EXPECT_EQ(PrefsManager::GetCoin(), 30);
}

TEST_F(FlushTest, QuittingSavesTheProgress) {
  PrefsManager::AddCoin(45);
  Engine::NotifyQuit();
  PlayerPrefs::Close();
  EXPECT_EQ(PrefsManager::GetCoin(), 45);
}

TEST_F(FlushTest, WithoutEitherTheProgressIsNotYetOnDisk) {
  PrefsManager::AddCoin(45);
  Step(3);
  PlayerPrefs::Close();
  EXPECT_EQ(PrefsManager::GetCoin(), 0);
}

}  // namespace
