#pragma once
#include <memory>
#include <optional>

#include "game/platform/DesktopActivity.h"
#include "game/scene/ScreenCatalog.h"
#include "tests/support/TempDataDir.h"
#include "tests/support/TestWorld.h"

class GameObject;
namespace ui {
class CanvasGroup;
}

// The whole game on a fresh data folder with the desktop stand-in for the phone, booted as
// the app boots it and played at 30 frames a second through the player's pointer and keys.
class BootedGameTest : public WorldTest {
 protected:
  // A first run: no progress, no level snapshot; adverts that are ready at once.
  void SetUp() override;
  void TearDown() override;

  // Another stand-in for the phone, set before the game starts.
  void UseActivity(DesktopActivity::Settings settings);
  // The upward links and the native bridge, as the app makes them before the game starts.
  void Prepare();
  // Loads the boot scene: the loading screen, then the menu (or what GameScene::OnBuilt opens).
  void LoadGame();
  void WaitForMenu();
  // Prepare, LoadGame and WaitForMenu.
  void BootToMenu();
  // Loads the game opened at a catalogue entry, as `trioheap --screen NAME` does; true once
  // the screen has settled. Prepare first.
  bool OpenScreen(const ScreenCatalog::Entry& entry, ScreenCatalog::Request request = {});

  // A press and release on a screen element, as a finger would.
  void Click(GameObject* element);
  // The back key pressed and released.
  void PressBack();
  static bool Shown(const ui::CanvasGroup* group);

  std::optional<TempDataDir> dataDir;
  std::shared_ptr<DesktopActivity> activity;
  HeadlessLoop fast{1.0f / 30};
};
