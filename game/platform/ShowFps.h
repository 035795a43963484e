#pragma once
#include <string>

#include "engine/core/Component.h"

// Counts frames over intervals of real time and makes the text of the frame-rate label:
// frame time and rate, as "16.7ms 60.00FPS".
class ShowFps : public Component {
 public:
  float updateInterval = 1;  // seconds of real time per reading
  float lastInterval = 0;
  float frames = 0;

  void Start() override;
  void Update() override;

  // What the label shows; empty until the first interval has passed.
  const std::string& FpsText() const { return text_; }

 private:
  std::string text_;
};
