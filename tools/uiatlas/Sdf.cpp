/*
 * Builds shapes as functions giving the distance from a point to the edge: negative inside, zero
 * on the edge, positive outside. Combinators wrap such functions in new ones, holding their inputs
 * by value, so shapes can be nested freely and outlive their parts. The point lists at the end
 * supply outlines for polygons.
 */
#include "Sdf.h"

#include <algorithm>
#include <cmath>
#include <numbers>

Sdf Circle(float cx, float cy, float radius) {
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) - radius; };
}

Sdf Ellipse(float cx, float cy, float rx, float ry) {
  // Distance scaled by the gradient length: close to exact near the edge, which is all AA needs.
  return [=](float x, float y) {
    float u = (x - cx) / rx, v = (y - cy) / ry;
    float k = std::hypot(u, v);
    float gx = u / rx, gy = v / ry;
    float g = std::hypot(gx, gy);
    // At the centre the gradient vanishes and the division would fail, so the smaller radius
    // stands in as the depth.
    return g > 1e-6f ? (k - 1.0f) * k / g : -std::min(rx, ry);
  };
}

Sdf RoundBox(float cx, float cy, float halfWidth, float halfHeight, float radius) {
  // Caps the radius at the half sides: half sizes 50 x 20 with radius 30 use 20, which gives a
  // pill.
  radius = std::min({radius, halfWidth, halfHeight});
  return [=](float x, float y) {
    float qx = std::fabs(x - cx) - halfWidth + radius;
    float qy = std::fabs(y - cy) - halfHeight + radius;
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    // The first term measures outside the corner's inner box, the second inside it; one of them is
    // always zero.
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
  };
}

Sdf Capsule(Point a, Point b, float radius) {
  return [=](float x, float y) {
    float px = x - a.x, py = y - a.y, bx = b.x - a.x, by = b.y - a.y;
    float len2 = bx * bx + by * by;
    // The nearest point on the segment, held between its ends. If both ends coincide, t is 0 and
    // the shape is a circle.
    float t = len2 > 0 ? std::clamp((px * bx + py * by) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - bx * t, py - by * t) - radius;
  };
}

// Needs at least one vertex, as the first one seeds the distance. Squared distances are compared,
// so a single root at the end is enough.
Sdf Polygon(std::vector<Point> v) {
  return [v = std::move(v)](float x, float y) {
    float d = (x - v[0].x) * (x - v[0].x) + (y - v[0].y) * (y - v[0].y);
    float s = 1.0f;
    // j trails i and starts at the last vertex, so the closing edge is included without repeating
    // a point.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
      float wx = x - v[i].x, wy = y - v[i].y;
      float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
      float bx = wx - ex * t, by = wy - ey * t;
      d = std::min(d, bx * bx + by * by);
      bool c1 = y >= v[i].y, c2 = y < v[j].y, c3 = ex * wy > ey * wx;
      // Flips the sign when a ray from the point crosses this edge; an odd number of crossings
      // means inside. The half-open test on y counts a shared vertex once.
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
  };
}

Sdf Union(Sdf a, Sdf b) {
  return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
Sdf Subtract(Sdf a, Sdf cut) {
  // Negating a distance swaps inside and outside, so this keeps what lies in `a` but not in `cut`.
  return [=](float x, float y) { return std::max(a(x, y), -cut(x, y)); };
}
Sdf Intersect(Sdf a, Sdf b) {
  return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}
Sdf Grow(Sdf a, float amount) {
  // Moves the edge outwards by `amount`, or inwards if negative.
  return [=](float x, float y) { return a(x, y) - amount; };
}
Sdf Shift(Sdf a, float dx, float dy) {
  return [=](float x, float y) { return a(x - dx, y - dy); };
}

std::vector<Point> StarPoints(Point center, float outer, float inner, int points, float turn) {
  std::vector<Point> out;
  for (int i = 0; i < points * 2; ++i) {
    // Angles are in radians and run clockwise from the top. Five points give ten vertices, 36
    // degrees apart, alternating between outer and inner.
    float angle = turn + float(i) * std::numbers::pi_v<float> / float(points);
    float r = i % 2 == 0 ? outer : inner;
    out.push_back({center.x + std::sin(angle) * r, center.y - std::cos(angle) * r});
  }
  return out;
}

std::vector<Point> EllipsePoints(Point center, float rx, float ry, int count) {
  std::vector<Point> out;
  for (int i = 0; i < count; ++i) {
    float angle = float(i) * 2.0f * std::numbers::pi_v<float> / float(count);
    out.push_back({center.x + std::cos(angle) * rx, center.y + std::sin(angle) * ry});
  }
  return out;
}
