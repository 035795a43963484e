#pragma once
#include <memory>

#include "engine/core/Component.h"

class DesktopActivity;
namespace ui {
class CanvasGroup;
class Text;
}  // namespace ui

// Draws what the desktop stand-in for the phone shows: a full-screen advert with a countdown,
// a skip button and a close button at the end; the reserved banner strip; short toasts; and
// a camera shake for vibration. Lives on its own canvas above every screen.
class DesktopAdOverlay : public Component {
 public:
  std::shared_ptr<DesktopActivity> activity;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void build();
  void shakeCamera(float strength);

  GameObject* root_ = nullptr;
  ui::CanvasGroup* cover_ = nullptr;
  ui::CanvasGroup* banner_ = nullptr;
  ui::CanvasGroup* toast_ = nullptr;
  ui::Text* title_ = nullptr;
  ui::Text* countdown_ = nullptr;
  ui::Text* toastText_ = nullptr;
  GameObject* skip_ = nullptr;
  GameObject* close_ = nullptr;
  int vibrateHandler_ = 0;
};
