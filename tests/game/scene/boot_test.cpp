// Start-up as the app runs it: the boot scene's loader, then the game scene's loading bar,
// then the menu. The loading here costs no game time, so the bar and the menu show how the
// loader paces itself.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/platform/DesktopActivity.h"
#include "game/platform/Platform.h"
#include "game/scene/GameInit.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameWiring.h"
#include "game/screens/framework/UILoading.h"
#include "game/screens/framework/UIManager.h"
#include "tests/support/TempDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

class BootTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    dataDir.emplace();
    Platform::SetActivity(std::make_shared<DesktopActivity>(DesktopActivity::Instant()));
    Platform::IsHaveshowFakeLoadingover = false;  // a fresh launch: the native splash is up
    UILoading::curprogress = 0;
    GameWiring::Wire();
    Platform::Instance();
  }
  void TearDown() override {
    Engine::Reset();
    Platform::SetActivity(nullptr);
    UILoading::curprogress = 0;
    WorldTest::TearDown();
    dataDir.reset();
  }
  static GameInit* Loader() {
    GameObject* o = Scene::Current().Find("GameInit");
    return o ? o->GetComponent<GameInit>() : nullptr;
  }
  std::optional<TempDataDir> dataDir;
};

TEST_F(BootTest, TheBarFollowsTheLoadingAndTheMenuComesOnceItIsDone) {
  GameScene::Register();
  Scene::Current().LoadScene(GameScene::kBoot);
  HeadlessLoop loop;
  const float dt = loop.frameSeconds();
  float shown = 0;
  int frame = 0, splashGone = -1, gameScene = -1, menu = -1;
  for (; frame < 300 && menu < 0; ++frame) {
    loop.Step();
    float bar = UILoading::curprogress;
    EXPECT_GE(bar, shown) << "frame " << frame << ": the bar never goes back";
    EXPECT_LE(bar - shown, UILoading::kFillSpeed * dt + 0.01f) << "frame " << frame << ": the bar never jumps";
    shown = bar;
    if (GameInit* init = Loader(); init && !init->async)
      EXPECT_LE(init->progress, float(init->RandomMid)) << "the bar waits at the middle until the game scene is asked for";
    if (splashGone < 0 && Platform::IsHaveshowFakeLoadingover) splashGone = frame;
    if (gameScene < 0 && UIManager::Instance()) gameScene = frame;
    if (UIManager::Instance() && UIManager::Instance()->AfterShowInit) menu = frame;
  }
  ASSERT_GE(menu, 0) << "the menu came";
  ASSERT_GE(splashGone, 0);
  EXPECT_LE(gameScene - splashGone, 2) << "the game scene is loaded as soon as the splash has gone";
  EXPECT_FLOAT_EQ(UILoading::curprogress, 100);
  float menuSeconds = float(menu + 1) * dt;
  EXPECT_GE(menuSeconds, 100 / UILoading::kFillSpeed) << "the bar is seen filling, it does not flash";
  EXPECT_LE(menuSeconds, 100 / UILoading::kFillSpeed + 0.1f) << "nothing but the loading holds the menu back";
}

}  // namespace
