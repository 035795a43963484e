/*
 * Uses the shortest digits that read back to the same float, so 0.1f prints as 0.1.
 */
#include "game/persist/SerializableVector3.h"

#include <charconv>

namespace {

std::string shortest(float value) {
  char text[32];
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : "?";
}

}  // namespace

std::string SerializableVector3::ToString() const {
  return "[" + shortest(x) + ", " + shortest(y) + ", " + shortest(z) + "]";
}
