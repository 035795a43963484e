// Every entry of the screen catalogue, opened in the booted game as `trioheap --screen NAME`
// opens it: the named screen is the one shown, in the state the entry names.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LevelState.h"
#include "game/field/ItemContainer.h"
#include "game/scene/GameScene.h"
#include "game/scene/ScreenCatalog.h"
#include "game/screens/framework/UIBase.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/UIGamePlay.h"
#include "tests/support/BootedGame.h"

namespace ScreenCatalog {
void PrintTo(const Entry& entry, std::ostream* os) { *os << entry.name; }
}  // namespace ScreenCatalog

namespace {

using ScreenCatalog::Entry;

// The game booted on a fresh data folder, opened at a catalogue entry.
class OpenedScreenTest : public BootedGameTest {
 protected:
  void SetUp() override {
    BootedGameTest::SetUp();  // a first run: the entry prepares all the state it needs
    Prepare();
  }
  bool Open(const Entry& entry, ScreenCatalog::Request request = {}) { return OpenScreen(entry, request); }
};

class ScreenCatalogTest : public OpenedScreenTest, public ::testing::WithParamInterface<Entry> {};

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

struct Window {
  int width, height;
};
std::ostream& operator<<(std::ostream& out, const Window& w) { return out << w.width << "x" << w.height; }

class WindowSizeTest : public OpenedScreenTest, public ::testing::WithParamInterface<Window> {
 protected:
  void TearDown() override {
    OpenedScreenTest::TearDown();
    Screen::width = 720;
    Screen::height = 1280;
  }
};

// The box's slots are seen between the HUD's top bar and its row of prop buttons, whatever the
// window's shape: the field fitting places the box by the HUD's layout.
TEST_P(WindowSizeTest, TheBoxStandsAboveThePropButtonsAndBelowTheTopBar) {
  Screen::width = GetParam().width;
  Screen::height = GetParam().height;
  ASSERT_TRUE(Open(*ScreenCatalog::Find("hud"), {.level = 10}));
  UIGamePlay* hud = UIGamePlay::Get();
  ItemContainer* box = ItemContainer::Instance();
  ASSERT_TRUE(hud && box && Camera::main());
  float propsTop = -1;
  for (GameObject* button : hud->PropBtns) {
    ASSERT_NE(button, nullptr);
    for (const glm::vec3& corner : ui::RectTransform::Of(*button).GetWorldCorners()) propsTop = std::max(propsTop, corner.y);
  }
  float barBottom = float(Screen::height);
  for (const glm::vec3& corner : ui::RectTransform::Of(*hud->PauseBtn).GetWorldCorners())
    barBottom = std::min(barBottom, corner.y);
  ASSERT_EQ(box->pointList.size(), 7u);
  for (const glm::vec3& slot : box->pointList) {
    glm::vec3 p = Camera::main()->WorldToScreenPoint(slot);
    EXPECT_GT(p.y, propsTop) << "a slot behind the prop buttons";
    EXPECT_LT(p.y, barBottom) << "a slot behind the top bar";
    EXPECT_GT(p.x, 0);
    EXPECT_LT(p.x, float(Screen::width));
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowSizeTest,
                         ::testing::Values(Window{399, 711}, Window{720, 1280}, Window{1280, 720}, Window{1080, 2400}));

INSTANTIATE_TEST_SUITE_P(Catalogue, ScreenCatalogTest, ::testing::ValuesIn(ScreenCatalog::Entries()),
                         [](const ::testing::TestParamInfo<Entry>& info) {
                           std::string name(info.param.name);
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
