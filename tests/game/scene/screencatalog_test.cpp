// Every entry of the screen catalogue, opened in the booted game as `trioheap --screen NAME`
// opens it: the named screen is the one shown, in the state the entry names.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "game/core/LevelState.h"
#include "game/platform/DesktopActivity.h"
#include "game/platform/Platform.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameWiring.h"
#include "game/scene/ScreenCatalog.h"
#include "game/screens/framework/UIBase.h"
#include "game/screens/framework/UIManager.h"
#include "tests/support/TempDataDir.h"
#include "tests/support/TestWorld.h"

namespace ScreenCatalog {
void PrintTo(const Entry& entry, std::ostream* os) { *os << entry.name; }
}  // namespace ScreenCatalog

namespace {

using ScreenCatalog::Entry;

bool Shown(const ui::CanvasGroup* group) { return group && group->alpha == 1 && group->blocksRaycasts; }

class ScreenCatalogTest : public WorldTest, public ::testing::WithParamInterface<Entry> {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    dataDir.emplace();  // a first run: the entry prepares all the state it needs
    Platform::SetActivity(std::make_shared<DesktopActivity>(DesktopActivity::Instant()));
    GameWiring::Wire();
    Platform::Instance();
  }
  void TearDown() override {
    GameScene::OnBuilt = nullptr;
    Engine::Reset();
    Platform::SetActivity(nullptr);
    WorldTest::TearDown();
    dataDir.reset();
  }
  // Boots the game as the app does with --screen and waits until the screen has settled.
  bool Open(const Entry& entry, ScreenCatalog::Request request = {}) {
    GameScene::OnBuilt = [&entry, request] { ScreenCatalog::Open(entry, request); };
    GameScene::Register();
    Scene::Current().LoadScene(GameScene::kBoot);
    return fast.RunUntil(ScreenCatalog::Settled, 90);
  }

  std::optional<TempDataDir> dataDir;
  HeadlessLoop fast{1.0f / 30};
};

TEST_P(ScreenCatalogTest, OpensTheNamedScreenInItsState) {
  const Entry& entry = GetParam();
  ASSERT_TRUE(Open(entry)) << entry.name << " did not open";
  UIBase* screen = UIBase::ScreenOf(entry.type);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->IsShown());
  EXPECT_EQ(UIManager::curUIType, entry.type) << "the opened screen owns the back key";
  if (!entry.part.empty()) {
    EXPECT_TRUE(Shown(ui::FindChild<ui::CanvasGroup>(screen->gameObject(), std::string(entry.part)))) << entry.part;
  }
  // The other states of the same screen are not showing alongside (a win is not also a loss).
  for (const Entry& other : ScreenCatalog::Entries()) {
    if (other.type != entry.type || other.part == entry.part || other.part.empty()) continue;
    EXPECT_FALSE(Shown(ui::FindChild<ui::CanvasGroup>(screen->gameObject(), std::string(other.part)))) << other.part;
  }
  // Every screen but the menu and its pop-ups is opened by leaving the menu (or before it is there).
  UIBase* menu = UIBase::ScreenOf(UITYPE::MENU);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->IsShown(), entry.type == UITYPE::MENU || entry.overMenu);
  EXPECT_FALSE(log.Contains("ScreenCatalog", Log::Level::Warning)) << "the entry found the state it needs";
}

using ScreenCatalogLevelTest = ScreenCatalogTest;

TEST_F(ScreenCatalogLevelTest, TheAskedLevelIsPlayedAndATimeOutNeedsALevelWithAClock) {
  ASSERT_TRUE(Open(*ScreenCatalog::Find("hud"), {.level = 7}));
  EXPECT_EQ(LevelState::Current().CurLevel, 7);
  GameScene::OnBuilt = nullptr;
  Engine::Reset();

  ASSERT_TRUE(Open(*ScreenCatalog::Find("result-timeout")));  // the stored level is 1, which has no clock
  EXPECT_EQ(LevelState::Current().CurLevel, 2);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ScreenCatalogTest, ::testing::ValuesIn(ScreenCatalog::Entries()),
                         [](const ::testing::TestParamInfo<Entry>& info) {
                           std::string name(info.param.name);
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
