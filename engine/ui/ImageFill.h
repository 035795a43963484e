#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/ui/Rect.h"

namespace ui {

// The outline of the part of a rectangle that a fill shows, as a convex polygon
// (empty when nothing shows). Angles are degrees, counter-clockwise from +x.
std::vector<glm::vec2> BarFill(const Rect& r, bool horizontal, bool fromFarEnd, float amount);
std::vector<glm::vec2> PieFill(const Rect& r, glm::vec2 center, float startDegrees, float sweepDegrees);
// The pie of a radial fill method (90, 180 or 360 degrees) with its origin and direction.
std::vector<glm::vec2> RadialFill(const Rect& r, int degrees, int origin, bool clockwise, float amount);

}  // namespace ui
