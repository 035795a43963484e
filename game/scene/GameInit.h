#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"

struct AsyncOperation;
namespace ui {
class Image;
class CanvasGroup;
}  // namespace ui

// The boot scene's loader: applies the rendering quality of the device's tier, shows the
// loading picture in the player's language, fills the loading bar and loads the game scene.
class GameInit : public Component {
 public:
  std::shared_ptr<AsyncOperation> async;
  float progress = 0;
  ui::Image* slider = nullptr;
  int RandomMid = 50;
  int RandomTop = 80;
  std::vector<ui::CanvasGroup*> LoadingImages;

  void Awake() override;
  void Start() override;
  void Update() override;
  // The render settings of a quality tier (anti-aliasing, shadows, texture size).
  static void ApplyQuality();

 private:
  Routine load();
  void showLoadingPicture();
};
