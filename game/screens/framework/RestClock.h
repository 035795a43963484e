#pragma once
#include <cstdint>

namespace ui {
class Text;
}

// A rest counted down on a screen's label ("hh:mm:ss") while it runs: the spin wheel's twelve
// hours, the free coins' wait for midnight.
class RestClock {
 public:
  // Runs from `seconds`, shown on `label` at once and after each second.
  void Start(int64_t seconds, ui::Text* label);
  void Stop();
  // Counts the frame's time while running; true while running once nothing remains.
  bool Advance(float deltaTime);

 private:
  void show() const;

  ui::Text* label_ = nullptr;
  int64_t remaining_ = -1;
  float carry_ = 0;
  bool running_ = false;
};
