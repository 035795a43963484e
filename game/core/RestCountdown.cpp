/*
 * Turns frame times into whole-second ticks and formats the time left.
 */
#include "game/core/RestCountdown.h"

#include <cstdio>

bool RestCountdown::Advance(int64_t& remaining, float& carry, float deltaTime, const std::function<void()>& tick) {
  carry += deltaTime;
  // With 10 s remaining, carry 0.4 and a 1.7 s frame, this ticks twice, leaving 8 and carry 0.1.
  while (carry >= 1 && remaining > 0) {
    carry -= 1;
    --remaining;
    if (tick) tick();
  }
  return remaining <= 0;
}

std::string RestCountdown::Text(int64_t seconds) {
  if (seconds < 0) return "";
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", (long long)(seconds / 3600), (long long)(seconds / 60 % 60),
                (long long)(seconds % 60));
  return text;
}
