/*
 * Scrolls a content rectangle inside a view by writing its anchored position. The drag and wheel
 * handlers place the content directly; LateUpdate then springs it back, lets it glide and reports
 * a changed position. They share offsetFor as the measure of how far the content has left its
 * range. Dragging needs OnBeginDrag first, since OnDrag works from the start points recorded
 * there.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace ui {
namespace {

// How far content pulled past its end by overStretch moves: less and less the further it goes.
float rubberDelta(float overStretch, float viewSize) {
  // The result stays below viewSize: 100 past the end of a view of 200 gives (1 - 1 / 1.275) *
  // 200, about 43.
  return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.f : 1.f);
}

// A critically damped spring towards target (the usual game-engine smoothing).
float smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime, x = omega * dt;
  // A rational approximation of e^-x, which stays between 0 and 1 however long the step is.
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // True when this step passed the target, from below or from above. Landing on the target also
  // makes the speed 0. dt must not be zero here, which LateUpdate checks.
  if ((target - current > 0) == (result > target)) {
    result = target;
    speed = (result - target) / dt;
  }
  return result;
}

}  // namespace

RectTransform& ScrollRect::viewRect() const { return viewport ? *viewport : RectTransform::Of(gameObject()); }

Rect ScrollRect::viewBounds() const { return viewRect().rect(); }

Rect ScrollRect::contentBounds() const {
  if (!content) return {};
  const Transform& view = viewRect().transform();
  glm::vec2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
  // Taking all four corners into the view's space accounts for the content's scale and rotation;
  // the result is their bounding box.
  for (const glm::vec3& corner : content->GetWorldCorners()) {
    glm::vec2 p = glm::vec2(view.InverseTransformPoint(corner));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  Rect bounds = Rect::MinMax(lo, hi);
  Rect v = viewBounds();
  for (int i = 0; i < 2; ++i) {
    float excess = v.size()[i] - bounds.size()[i];
    if (excess <= 0) continue;
    // Content smaller than the view is treated as filling it, with the excess shared out by its
    // pivot. Content 60 high in a view of 100 with pivot 1 has its low edge lowered by 40, so it
    // rests at the top.
    float lowEdge = bounds.min()[i] - excess * content->pivot()[i];
    if (i == 0) bounds.x = lowEdge, bounds.width = v.width;
    else bounds.y = lowEdge, bounds.height = v.height;
  }
  return bounds;
}

// Returns the correction needed after a move by delta so that the content covers the view again.
// With a view of 0..100 and content of -50..150, a delta of 70 puts the low edge at 20, and the
// offset is -20. The 0.001 slack keeps rounding errors from counting as a gap.
glm::vec2 ScrollRect::offsetFor(glm::vec2 delta) const {
  glm::vec2 offset{0};
  if (movementType == MovementType::Unrestricted || !content) return offset;
  Rect c = contentBounds(), v = viewBounds();
  bool enabled[] = {horizontal, vertical};
  for (int i = 0; i < 2; ++i) {
    if (!enabled[i]) continue;
    float lo = c.min()[i] + delta[i], hi = c.max()[i] + delta[i];
    if (lo > v.min()[i] + 0.001f)
      offset[i] = v.min()[i] - lo;
    else if (hi < v.max()[i] - 0.001f)
      offset[i] = v.max()[i] - hi;
  }
  return offset;
}

void ScrollRect::setContentPosition(glm::vec2 position) {
  glm::vec2 current = content->anchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position != current) content->SetAnchoredPosition(position);
}

glm::vec2 ScrollRect::normalizedPosition() const {
  Rect c = contentBounds(), v = viewBounds();
  glm::vec2 out{0};
  for (int i = 0; i < 2; ++i) {
    float hidden = c.size()[i] - v.size()[i];
    // With 100 hidden and the content's low edge 30 below the view's, the position is 0.3. When
    // nothing is hidden the division has no meaning, so the answer is just 0 or 1.
    out[i] = hidden <= 0.001f ? (v.min()[i] > c.min()[i] ? 1.f : 0.f) : (v.min()[i] - c.min()[i]) / hidden;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
  setNormalized(0, position.x);
  setNormalized(1, position.y);
}

void ScrollRect::setNormalized(int axis, float value) {
  if (!content) return;
  Rect c = contentBounds(), v = viewBounds();
  float hidden = c.size()[axis] - v.size()[axis];
  // Value 0 lines up the low edges and 1 the high edges. The value is not clamped here.
  float target = v.min()[axis] - value * hidden;
  glm::vec2 p = content->anchoredPosition();
  p[axis] += target - c.min()[axis];
  content->SetAnchoredPosition(p);
  // Otherwise LateUpdate would carry the content on from the position just set.
  velocity[axis] = 0;
}

bool ScrollRect::pointerInView(const PointerEventData& e, glm::vec2& local) const {
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, nullptr, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = glm::vec2(0); }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  // From where the finger went down, so the content stays under it past the drag threshold.
  PointerEventData start = e;
  start.position = e.pressPosition;
  // On failure dragging_ stays false, so OnDrag ignores the rest of the gesture.
  if (!content || !pointerInView(start, pointerStart_)) return;
  contentStart_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  glm::vec2 local;
  if (!dragging_ || !content || !pointerInView(e, local)) return;
  // Measured from the start of the drag and not added up per frame, so earlier limiting does not
  // build up and the content meets the pointer again when it comes back.
  glm::vec2 position = contentStart_ + local - pointerStart_;
  glm::vec2 offset = offsetFor(position - content->anchoredPosition());
  position += offset;
  // The position is at the limit now; Elastic gives back a damped part of the overshoot. An offset
  // of -20 yields a negative rubberDelta, and subtracting it moves the content past the limit
  // again.
  if (movementType == MovementType::Elastic) {
    Rect v = viewBounds();
    for (int i = 0; i < 2; ++i)
      if (offset[i] != 0) position[i] -= rubberDelta(offset[i], v.size()[i]);
  }
  setContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!content) return;
  glm::vec2 delta = e.scrollDelta;
  // A view that scrolls along one axis also takes wheel movement from the other when that is the
  // larger.
  if (vertical && !horizontal && std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
  if (horizontal && !vertical && std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
  glm::vec2 position = content->anchoredPosition() - delta * scrollSensitivity;
  // Elastic content may pass its end here; LateUpdate brings it back.
  if (movementType == MovementType::Clamped) position += offsetFor(position - content->anchoredPosition());
  setContentPosition(position);
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  float dt = Time::unscaledDeltaTime;
  glm::vec2 offset = offsetFor(glm::vec2(0));
  if (!dragging_ && dt > 0 && (offset != glm::vec2(0) || velocity != glm::vec2(0))) {
    glm::vec2 position = content->anchoredPosition();
    for (int i = 0; i < 2; ++i) {
      if (movementType == MovementType::Elastic && offset[i] != 0) {
        float speed = velocity[i];
        // The target is the nearest position in range, worked out afresh each frame. With inertia
        // the spring gets three times the smoothing time.
        position[i] = smoothDamp(position[i], position[i] + offset[i], speed, inertia ? elasticity * 3 : elasticity, dt);
        velocity[i] = std::abs(speed) < 1 ? 0 : speed;
      } else if (inertia) {
        // Raising the rate to dt makes the decay independent of the frame rate: a rate of 0.1
        // leaves a tenth of the speed after one second, however many frames that took.
        velocity[i] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity[i]) < 1) velocity[i] = 0;
        position[i] += velocity[i] * dt;
      } else {
        velocity[i] = 0;
      }
    }
    if (movementType == MovementType::Clamped) position += offsetFor(position - content->anchoredPosition());
    setContentPosition(position);
  }
  glm::vec2 now = content->anchoredPosition();
  // Follows the drag's speed smoothly, so that the glide after release does not hang on one frame:
  // a dt of 0.02 takes in 20% of the difference, and 0.1 or more takes all of it.
  if (dragging_ && inertia && dt > 0) velocity += ((now - previousPosition_) / dt - velocity) * std::min(1.f, dt * 10);
  // Comparing positions catches moves from every source, including SetNormalizedPosition. Since
  // now was read before the call, a move made by a listener is reported on the next frame.
  if (now != previousPosition_) onValueChanged.Invoke(normalizedPosition());
  previousPosition_ = now;
}

// The copied pointers still name the source's elements, so both go through the map.
void ScrollRect::OnCloned(const CloneMap& map) {
  content = map.Remap(content);
  viewport = map.Remap(viewport);
}

}  // namespace ui
