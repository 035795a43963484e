/*
 * Boots the whole game without a window and plays it through pointer and key input. Prepare,
 * LoadGame and WaitForMenu form the boot, in that order; OpenScreen stands in for the last two by
 * setting GameScene::OnBuilt before the load.
 */
#include "tests/support/BootedGame.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "game/platform/Platform.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameWiring.h"
#include "game/screens/menu/UIMenu.h"

void BootedGameTest::SetUp() {
  WorldTest::SetUp();
  // Made after the base SetUp, which sets the data path to the folder shared by the process and
  // would otherwise override this one.
  dataDir.emplace();
  UseActivity(DesktopActivity::Instant());
}

void BootedGameTest::TearDown() {
  GameScene::OnBuilt = nullptr;
  Engine::Reset();
  Platform::SetActivity(nullptr);
  WorldTest::TearDown();
  // The folder goes last, after both engine resets, so nothing they still write lands in a deleted
  // directory.
  dataDir.reset();
}

void BootedGameTest::UseActivity(DesktopActivity::Settings settings) {
  activity = std::make_shared<DesktopActivity>(settings);
  Platform::SetActivity(activity);
}

void BootedGameTest::Prepare() {
  GameWiring::Wire();
  Platform::Instance();
}

void BootedGameTest::LoadGame() {
  GameScene::Register();
  Scene::Current().LoadScene(GameScene::kBoot);
}

void BootedGameTest::WaitForMenu() {
  ASSERT_TRUE(fast.RunUntil([] { return UIMenu::Get() && UIMenu::Get()->IsShown(); }, 15)) << "no menu after loading";
}

void BootedGameTest::BootToMenu() {
  Prepare();
  LoadGame();
  WaitForMenu();
}

bool BootedGameTest::OpenScreen(const ScreenCatalog::Entry& entry, ScreenCatalog::Request request) {
  // The request is copied but the entry is held by reference, and the hook stays set until
  // TearDown, so the entry has to live that long.
  GameScene::OnBuilt = [&entry, request] { ScreenCatalog::Open(entry, request); };
  LoadGame();
  return fast.RunUntil(ScreenCatalog::Settled, 90);
}

void BootedGameTest::Click(GameObject* element) {
  ASSERT_NE(element, nullptr);
  glm::vec3 p = element->transform().position();
  Input::PointerDown({p.x, p.y});
  fast.Step(1);
  Input::PointerUp({p.x, p.y});
  fast.Step(1);
}

void BootedGameTest::PressBack() {
  Input::KeyDown(KeyCode::Escape);
  fast.Step(1);
  Input::KeyUp(KeyCode::Escape);
  fast.Step(1);
}

bool BootedGameTest::Shown(const ui::CanvasGroup* group) { return group && group->alpha == 1 && group->blocksRaycasts; }
