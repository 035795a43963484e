/*
 * Rasterises distance functions onto a canvas. Fills and soft shapes share one pixel loop and
 * differ in how they turn distance into coverage; a shader then supplies the colour to blend.
 * Shadows are soft shapes moved aside.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace {

template <typename Coverage>
void Visit(Canvas& canvas, std::optional<Area> area, const Shader& shader, Coverage coverage) {
  Area a = area.value_or(Area{0, 0, float(canvas.width), float(canvas.height)});
  // Rounds outwards and clips to the canvas, so an area may be fractional or reach outside.
  int x0 = std::max(0, int(std::floor(a.x0))), y0 = std::max(0, int(std::floor(a.y0)));
  int x1 = std::min(canvas.width, int(std::ceil(a.x1))), y1 = std::min(canvas.height, int(std::ceil(a.y1)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      float px = float(x) + 0.5f, py = float(y) + 0.5f;
      float c = coverage(px, py);
      if (c > 0.0f) BlendOver(canvas, x, y, shader(px, py), c);
    }
}

}  // namespace

void Fill(Canvas& canvas, const Sdf& shape, const Shader& shader, std::optional<Area> area) {
  // Coverage is 1 from half a pixel inside the edge, 0.5 on it and 0 from half a pixel outside.
  Visit(canvas, area, shader, [&](float x, float y) { return Clamp01(0.5f - shape(x, y)); });
}

void Fill(Canvas& canvas, const Sdf& shape, Color color, std::optional<Area> area) {
  Fill(canvas, shape, Solid(color), area);
}

void Soft(Canvas& canvas, const Sdf& shape, Color color, float softness, std::optional<Area> area) {
  Visit(canvas, area, Solid(color), [&](float x, float y) {
    float t = Clamp01((softness - shape(x, y)) / (2.0f * softness));
    // Smoothstep eases both ends. With softness 4, a point 2 pixels outside has t = 0.25 and
    // coverage of about 0.16.
    return t * t * (3.0f - 2.0f * t);
  });
}

void Shadow(Canvas& canvas, const Sdf& shape, Color color, float softness, float dx, float dy) {
  Soft(canvas, Shift(shape, dx, dy), color, softness);
}

Shader Solid(Color c) {
  return [=](float, float) { return c; };
}

Shader Vertical(Color top, Color bottom, float y0, float y1) {
  return [=](float, float y) { return Mix(top, bottom, Clamp01((y - y0) / (y1 - y0))); };
}

Shader Radial(Point center, float radius, Color inner, Color outer) {
  return [=](float x, float y) { return Mix(inner, outer, Clamp01(std::hypot(x - center.x, y - center.y) / radius)); };
}
