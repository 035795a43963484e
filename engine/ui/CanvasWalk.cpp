/*
 * Works out the upright box around an element and the clip that a mask hands down to its children.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace ui {

Rect ScreenBounds(const GameObject& object) {
  const RectTransform* r = object.GetComponent<RectTransform>();
  if (!r) return {};
  auto corners = r->GetWorldCorners();
  // A rotated element gets the box around its corners: a 100x100 square turned by 45 degrees gives
  // about 141x141.
  glm::vec2 lo = glm::vec2(corners[0]), hi = lo;
  for (const glm::vec3& c : corners) {
    lo = glm::min(lo, glm::vec2(c));
    hi = glm::max(hi, glm::vec2(c));
  }
  return Rect::MinMax(lo, hi);
}

WalkState ChildState(const GameObject& object, const WalkState& own) {
  const Mask* mask = object.GetComponent<Mask>();
  if (!mask || !mask->enabled()) return own;
  WalkState below = own;
  Rect bounds = ScreenBounds(object);
  // Nested masks can only narrow the clip: x from 0 to 100 met with 50 to 150 leaves 50 to 100.
  below.clip = own.clip ? Rect::Intersect(*own.clip, bounds) : bounds;
  return below;
}

}  // namespace ui
