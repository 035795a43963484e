// Start-up as the app runs it: the boot scene's loader, then the game scene's loading bar,
// then the menu. The loading here costs no game time, so the bar and the menu show how the
// loader paces itself.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/DesktopActivity.h"
#include "game/platform/Platform.h"
#include "game/scene/GameInit.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameWiring.h"
#include "game/screens/framework/UIBG.h"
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

namespace {

// What the launch reads ahead on worker threads is what the scenes show: the loading screen's
// title in the first frame, the menu's backdrop with its mip maps already made.
TEST_F(BootTest, ThePicturesReadAheadAreTheOnesShown) {
  GameScene::PreloadPictures();
  GameScene::Register();
  Scene::Current().LoadScene(GameScene::kBoot);
  Scene::Current().LoadPendingScene();  // as a window does before its first frame
  GameObject* logo = Scene::Current().Find("BootUI/UILoading/Logo");
  ASSERT_NE(logo, nullptr);
  auto* title = logo->GetComponent<ui::Image>();
  ASSERT_NE(title, nullptr);
  ASSERT_NE(title->sprite, nullptr) << "the title is there for the first frame";
  EXPECT_EQ(title->sprite, Resources::Load<ui::SpriteAtlas>("Atlas/Loading")->GetSprite("logo_title"));

  HeadlessLoop loop;
  ASSERT_TRUE(loop.RunUntil([] { return UIManager::Instance() && UIManager::Instance()->AfterShowInit; }, 5));
  loop.Step(2);
  UIBG* bg = UIBG::Instance();
  ASSERT_NE(bg, nullptr);
  auto backdrop = Resources::LoadShared<::Image>(UIBG::PicturePath(PrefsManager::GetCurTheme()));
  ASSERT_NE(backdrop, nullptr);
  EXPECT_TRUE(backdrop->HasCurrentMips());
  bool shown = false;
  for (auto* raw : bg->gameObject().GetComponentsInChildren<ui::RawImage>(true)) shown = shown || raw->texture == backdrop;
  EXPECT_TRUE(shown) << "the menu shows the backdrop read ahead";
  EXPECT_FALSE(log.Contains("no sprite", Log::Level::Warning));
}

}  // namespace
