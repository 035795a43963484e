#pragma once
#include <functional>
#include <optional>

#include "Canvas.h"
#include "Sdf.h"

// Colour of a fill at a pixel position.
using Shader = std::function<Color(float x, float y)>;

struct Area {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Fills the shape with anti-aliased edges. `area` limits the pixels visited (the whole canvas if absent).
void Fill(Canvas& canvas, const Sdf& shape, const Shader& shader, std::optional<Area> area = std::nullopt);
void Fill(Canvas& canvas, const Sdf& shape, Color color, std::optional<Area> area = std::nullopt);
// A soft copy of the shape: fully covered `softness` pixels inside the edge, gone `softness` outside.
void Soft(Canvas& canvas, const Sdf& shape, Color color, float softness, std::optional<Area> area = std::nullopt);
// A soft shadow of the shape, moved by (dx, dy).
void Shadow(Canvas& canvas, const Sdf& shape, Color color, float softness, float dx, float dy);

Shader Solid(Color c);
// Top colour at y0, bottom colour at y1, clamped outside.
Shader Vertical(Color top, Color bottom, float y0, float y1);
Shader Radial(Point center, float radius, Color inner, Color outer);
