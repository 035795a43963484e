#pragma once
#include <functional>
#include <vector>

// Signed distance fields in pixels: negative inside, zero on the edge.
using Sdf = std::function<float(float x, float y)>;

struct Point {
  float x = 0, y = 0;
};

Sdf Circle(float cx, float cy, float radius);
Sdf Ellipse(float cx, float cy, float rx, float ry);
Sdf RoundBox(float cx, float cy, float halfWidth, float halfHeight, float radius);
Sdf Capsule(Point a, Point b, float radius);
Sdf Polygon(std::vector<Point> points);

Sdf Union(Sdf a, Sdf b);
Sdf Subtract(Sdf a, Sdf cut);
Sdf Intersect(Sdf a, Sdf b);
Sdf Grow(Sdf a, float amount);  // negative shrinks
Sdf Shift(Sdf a, float dx, float dy);

// Corner points of a star with `points` tips, the first tip straight up from the centre
// (rotated by `turn` radians).
std::vector<Point> StarPoints(Point center, float outer, float inner, int points, float turn = 0.0f);
// A closed polyline approximating the ellipse, `count` points.
std::vector<Point> EllipsePoints(Point center, float rx, float ry, int count);
