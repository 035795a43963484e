/*
 * Derives rectangles from anchors, pivot and size, and keeps the Transform's local position in
 * step with them. Sizes come down from the root through rect(), which caches its answer against
 * two version counters. The anchored position is not stored: it is the local position minus the
 * reference point last placed against, so SyncPosition has to run before it is read or written.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace ui {

RectTransform* RectTransform::parentRect() const {
  Transform* parent = transform().parent();
  return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* r = object.GetComponent<RectTransform>()) return *r;
  return *object.AddComponent<RectTransform>();
}

Rect RectTransform::rect() const {
  uint64_t hierarchy = Transform::HierarchyVersion();
  // geometryVersion_ is shared by all elements, so a change to one makes every cache miss. It
  // starts at 1 and a new cache holds 0, so the first call computes.
  if (cache_.geometry == geometryVersion_ && cache_.hierarchy == hierarchy) return cache_.rect;
  RectTransform* parent = parentRect();
  glm::vec2 parentSize = parent ? parent->rect().size() : glm::vec2(0);
  // In a parent 200 wide, anchors 0 and 1 with a sizeDelta of -20 give 200 * 1 - 20 = 180.
  glm::vec2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
  glm::vec2 lo = -pivot_ * size;
  cache_.rect = {lo.x, lo.y, size.x, size.y};
  cache_.geometry = geometryVersion_;
  cache_.hierarchy = hierarchy;
  return cache_.rect;
}

glm::vec2 RectTransform::anchorReference() const {
  RectTransform* parent = parentRect();
  if (!parent) return glm::vec2(0);
  Rect r = parent->rect();
  glm::vec2 lo = r.min() + anchorMin_ * r.size();
  glm::vec2 hi = r.min() + anchorMax_ * r.size();
  return lo + (hi - lo) * pivot_;
}

void RectTransform::SyncPosition() const {
  glm::vec2 reference = anchorReference();
  // The first call only records the reference, so a local position set before it is taken as
  // already placed.
  if (!placed_) {
    placed_ = true;
    placedReference_ = reference;
    return;
  }
  if (reference == placedReference_) return;
  glm::vec3 p = transform().localPosition();
  // Moving by the change of the reference leaves the anchored position as it was.
  glm::vec2 moved = glm::vec2(p) + reference - placedReference_;
  placedReference_ = reference;
  transform().SetLocalPosition({moved, p.z});
}

glm::vec2 RectTransform::anchoredPosition() const {
  SyncPosition();
  return glm::vec2(transform().localPosition()) - placedReference_;
}

void RectTransform::SetAnchoredPosition(glm::vec2 p) {
  SyncPosition();
  glm::vec3 local = transform().localPosition();
  glm::vec2 target = placedReference_ + p;
  if (glm::vec2(local) != target) transform().SetLocalPosition({target, local.z});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = axis == Axis::Horizontal ? 0 : 1;
  RectTransform* parent = parentRect();
  float parentSize = parent ? parent->rect().size()[i] : 0;
  glm::vec2 delta = sizeDelta_;
  // Solves the size formula of rect() for sizeDelta: size 150 in a parent of 200 with anchors 0
  // and 0.5 gives 150 - 100 = 50.
  delta[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int i = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
  bool far = edge == Edge::Right || edge == Edge::Top;
  // Read before the anchors change, so the other axis keeps its anchored position.
  glm::vec2 pos = anchoredPosition();
  glm::vec2 lo = anchorMin_, hi = anchorMax_, delta = sizeDelta_;
  lo[i] = hi[i] = far ? 1.f : 0.f;
  delta[i] = size;
  // For a far edge with inset 10, size 100 and pivot 0.5 this is -10 - 50 = -60: the pivot lies 60
  // inside the edge and the element's own edge 10 inside.
  pos[i] = far ? -inset - size * (1 - pivot_[i]) : inset + size * pivot_[i];
  changeGeometry([&] { anchorMin_ = lo, anchorMax_ = hi, sizeDelta_ = delta; });
  SetAnchoredPosition(pos);
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  changeGeometry([&] {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {-(left + right), -(bottom + top)};
  });
  // The pivot shifts by the uneven part of the insets: left 20, right 10 and pivot 0.5 give 10 - 5
  // = 5.
  SetAnchoredPosition({left * (1 - pivot_.x) - right * pivot_.x, bottom * (1 - pivot_.y) - top * pivot_.y});
}

glm::vec3 RectTransform::LocalToWorld(glm::vec2 local) const {
  return transform().TransformPoint({local, 0});
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  Rect r = rect();
  return {LocalToWorld(r.min()), LocalToWorld({r.x, r.y + r.height}), LocalToWorld(r.max()),
          LocalToWorld({r.x + r.width, r.y})};
}

}  // namespace ui
