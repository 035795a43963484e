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
// loading picture in the player's language, loads the data tables and the game scene as soon
// as the native splash has gone, and fills the loading bar as far as the loading has come:
// up to `RandomMid` until the game scene is asked for, up to `RandomTop` after.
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
  void OnDestroy() override;
  // The render settings of a quality tier (anti-aliasing, shadows, texture size).
  static void ApplyQuality();

 private:
  Routine load();
  void showLoadingPicture();
};
