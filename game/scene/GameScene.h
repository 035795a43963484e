#pragma once
#include <functional>

// The two scenes of the game: index 0, the boot scene with the loading step, and index 1, the
// game scene with the field, the box, every manager and the screens.
namespace GameScene {
constexpr int kBoot = 0;
constexpr int kGame = 1;
void Register();
// Starts reading, on worker threads, the pictures that the loading screen and the menu show,
// while the window is being made; the scenes take them when they are built.
void PreloadPictures();
// The field, the box and the managers; the scene adds the screens (GameUI) after it.
void BuildGameScene();
// Starts this level as soon as the game scene is built (the --level option).
void StartLevelWhenReady(int level);
// Runs after every build of the game scene, screens included (the app adds its bot here).
inline std::function<void()> OnBuilt;
}  // namespace GameScene
