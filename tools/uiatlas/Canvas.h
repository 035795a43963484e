#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Color.h"

// A float RGBA picture with premultiplied alpha; every painter draws into one.
struct Canvas {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;  // premultiplied, rows from the top

  Canvas() = default;
  Canvas(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h)) {}
  Color& at(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
  const Color& at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// Composites a straight-alpha colour over the pixel, scaled by coverage.
inline void BlendOver(Canvas& canvas, int x, int y, Color c, float coverage) {
  float a = c.a * coverage;
  if (a <= 0.0f) return;
  Color& d = canvas.at(x, y);
  float k = 1.0f - a;
  d = {c.r * a + d.r * k, c.g * a + d.g * k, c.b * a + d.b * k, a + d.a * k};
}

// Composites src (premultiplied) over dst with its top-left corner at (x, y).
void Draw(Canvas& dst, const Canvas& src, int x, int y, float opacity = 1.0f);
// Area-averaging downscale and bilinear upscale.
Canvas Resize(const Canvas& src, int width, int height);
// Multiplies every pixel's colour by tint (alpha included).
void Tint(Canvas& canvas, Color tint);
Canvas Crop(const Canvas& src, int x, int y, int width, int height);

std::optional<Canvas> LoadPng(const std::string& path);
bool SavePng(const Canvas& canvas, const std::string& path);
