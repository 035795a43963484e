#pragma once
#include <algorithm>
#include <string_view>

// A straight-alpha colour with float channels in 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 0;
};

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

inline Color Mix(Color x, Color y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}
inline Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
inline Color Lighten(Color c, float t) { return WithAlpha(Mix(c, {1, 1, 1, 1}, t), c.a); }
inline Color Darken(Color c, float t) { return WithAlpha(Mix(c, {0, 0, 0, 1}, t), c.a); }

// "#rrggbb" or "#rrggbbaa"; anything malformed gives magenta so it shows up in the previews.
Color Hex(std::string_view text);
