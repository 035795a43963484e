#pragma once
#include <cstdint>
#include <functional>
#include <string>

// A rest counted down in whole seconds from frame times (the spin wheel's twelve hours, the
// free coins' wait for midnight). The seconds are whole numbers and the part of a second
// still to come is kept apart, so a rest of hours runs as true as a short one.
struct RestCountdown {
  // Adds the frame time to `carry` and takes each whole second it holds off `remaining`,
  // never below 0, calling `tick` after each. True once nothing remains.
  static bool Advance(int64_t& remaining, float& carry, float deltaTime, const std::function<void()>& tick);
  // "hh:mm:ss"; empty for a negative time.
  static std::string Text(int64_t seconds);
};
