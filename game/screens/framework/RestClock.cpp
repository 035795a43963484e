/*
 * Keeps a countdown and its label in step: Start sets both, the owner feeds Advance with frame
 * time, and RestCountdown does the counting and calls show() back.
 */
#include "game/screens/framework/RestClock.h"

#include "engine/ui/Text.h"
#include "game/core/RestCountdown.h"

void RestClock::Start(int64_t seconds, ui::Text* label) {
  label_ = label;
  remaining_ = seconds;
  carry_ = 0;
  running_ = true;
  show();
}

// The label keeps its last text, as show() ignores a negative rest.
void RestClock::Stop() {
  running_ = false;
  remaining_ = -1;
}

bool RestClock::Advance(float deltaTime) {
  if (!running_ || remaining_ < 0) return false;
  return RestCountdown::Advance(remaining_, carry_, deltaTime, [this] { show(); });
}

void RestClock::show() const {
  if (remaining_ >= 0 && label_) label_->text = RestCountdown::Text(remaining_);
}
