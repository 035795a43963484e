/*
 * Computes the outline of the visible part of a partly filled rectangle. BarFill cuts it along one
 * axis, while RadialFill turns a method, origin and direction into a centre, start angle and
 * signed sweep for PieFill. Negative sweeps run clockwise.
 */
#include "engine/ui/ImageFill.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/ui/Image.h"

namespace ui {
namespace {

constexpr float kEpsilon = 1e-4f;

// Where a ray from a point inside (or on the edge of) the rectangle leaves it.
glm::vec2 exitPoint(const Rect& r, glm::vec2 from, float degrees) {
  glm::vec2 d{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
  float t = std::numeric_limits<float>::max();
  for (int i = 0; i < 2; ++i) {
    // In floats the cosine of 90 degrees is about -4e-8, not 0. Without this skip, a ray going up
    // from the bottom-left corner would count as leaving through the left side at once and have no
    // length.
    if (std::abs(d[i]) < 1e-6f) continue;
    float edge = d[i] > 0 ? r.max()[i] : r.min()[i];
    t = std::min(t, std::max(0.f, (edge - from[i]) / d[i]));
  }
  return from + d * t;
}

}  // namespace

std::vector<glm::vec2> BarFill(const Rect& r, bool horizontal, bool fromFarEnd, float amount) {
  amount = std::clamp(amount, 0.f, 1.f);
  if (amount <= 0) return {};
  glm::vec2 lo = r.min(), hi = r.max();
  int axis = horizontal ? 0 : 1;
  float length = r.size()[axis] * amount;
  // A quarter of a 200 wide bar is 50: from the far end lo moves to hi - 50, otherwise hi moves to
  // lo + 50.
  if (fromFarEnd)
    lo[axis] = hi[axis] - length;
  else
    hi[axis] = lo[axis] + length;
  return {lo, {lo.x, hi.y}, hi, {hi.x, lo.y}};
}

std::vector<glm::vec2> PieFill(const Rect& r, glm::vec2 center, float startDegrees, float sweepDegrees) {
  if (std::abs(sweepDegrees) < kEpsilon) return {};
  float direction = sweepDegrees < 0 ? -1.f : 1.f;
  float sweep = std::min(std::abs(sweepDegrees), 360.f);
  std::vector<std::pair<float, glm::vec2>> corners;
  for (glm::vec2 c : {r.min(), glm::vec2(r.x, r.y + r.height), r.max(), glm::vec2(r.x + r.width, r.y)}) {
    // A corner that is itself the centre, as in a 90 degree fill, has no angle.
    if (glm::distance(c, center) < kEpsilon) continue;
    float angle = glm::degrees(std::atan2(c.y - center.y, c.x - center.x));
    // Degrees from the start in the sweep's direction, 0 to 360; the 720 keeps fmod's input
    // positive for the starts RadialFill passes.
    float along = std::fmod((angle - startDegrees) * direction + 720.f, 360.f);
    // Corners on the start or end ray are left out, since exitPoint already yields them.
    if (along > kEpsilon && along < sweep - kEpsilon) corners.push_back({along, c});
  }
  std::sort(corners.begin(), corners.end(), [](auto& a, auto& b) { return a.first < b.first; });
  // In a square, a clockwise half turn from the top gives centre, top middle, top right, bottom
  // right, bottom middle.
  std::vector<glm::vec2> out{center, exitPoint(r, center, startDegrees)};
  for (auto& [along, c] : corners) out.push_back(c);
  out.push_back(exitPoint(r, center, startDegrees + sweep * direction));
  return out;
}

std::vector<glm::vec2> RadialFill(const Rect& r, int degrees, int origin, bool clockwise, float amount) {
  amount = std::clamp(amount, 0.f, 1.f);
  float sweep = float(degrees) * amount * (clockwise ? -1.f : 1.f);
  // Starts the pie on the side it sweeps away from: at the bottom-left corner, clockwise runs from
  // 90 down to 0 and counter-clockwise from 0 up to 90.
  float side = clockwise ? 1.f : -1.f;
  glm::vec2 lo = r.min(), hi = r.max(), mid = r.center();
  switch (degrees) {
    case 90: {
      static constexpr float kDiagonal[] = {45, -45, -135, 135};
      glm::vec2 corners[] = {lo, {lo.x, hi.y}, hi, {hi.x, lo.y}};
      int o = std::clamp(origin, 0, 3);
      return PieFill(r, corners[o], kDiagonal[o] + 45 * side, sweep);
    }
    case 180: {
      static constexpr float kInward[] = {90, 0, -90, 180};
      glm::vec2 edges[] = {{mid.x, lo.y}, {lo.x, mid.y}, {mid.x, hi.y}, {hi.x, mid.y}};
      int o = std::clamp(origin, 0, 3);
      return PieFill(r, edges[o], kInward[o] + 90 * side, sweep);
    }
    default: {
      // From the centre both directions share a start angle, and only the sign of the sweep
      // differs.
      static constexpr float kStart[] = {-90, 0, 90, 180};
      return PieFill(r, mid, kStart[std::clamp(origin, 0, 3)], sweep);
    }
  }
}

}  // namespace ui
