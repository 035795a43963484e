#pragma once
#include <string>

#include "engine/core/Component.h"

class GameObject;
namespace ui {
class Text;
}

// Counts frames over intervals of real time and shows the frame time and rate on its label,
// as "16.7ms 60.00FPS", once per interval (empty before the first one has passed).
class ShowFps : public Component {
 public:
  ui::Text* FpsLabel = nullptr;  // the label on this element when unset
  float updateInterval = 1;      // seconds of real time per reading
  float lastInterval = 0;
  float frames = 0;

  // The developer's frame-rate label (--fps): small, in the lower left corner (over the banner
  // strip, clear of the screens' buttons), above every screen and kept across scenes.
  static ShowFps* CreateOverlay();

  void Start() override;
  void Update() override;

  const std::string& FpsText() const { return text_; }

 private:
  std::string text_;
};
