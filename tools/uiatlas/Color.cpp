/*
 * Turns hex colour text into straight-alpha floats, checking the length first and then each pair
 * of digits.
 */
#include "Color.h"

#include <cstdlib>
#include <string>

Color Hex(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return {1, 0, 1, 1};
  auto channel = [&](size_t i) {
    std::string pair(text.substr(i, 2));
    char* end = nullptr;
    long v = std::strtol(pair.c_str(), &end, 16);
    // Both characters must be read as hex, or -1 marks the pair as bad.
    return end == pair.c_str() + 2 ? float(v) / 255.0f : -1.0f;
  };
  Color c{channel(0), channel(2), channel(4), text.size() == 8 ? channel(6) : 1.0f};
  if (c.r < 0 || c.g < 0 || c.b < 0 || c.a < 0) return {1, 0, 1, 1};
  return c;
}
