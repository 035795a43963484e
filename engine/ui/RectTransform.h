#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

class GameObject;

namespace ui {

enum class Axis { Horizontal, Vertical };
enum class Edge { Left, Right, Top, Bottom };

// The rectangle of a UI element, laid out in its parent's rectangle.
//
// Anchors (0..1 of the parent's rectangle) give the anchor box: a point when min == max, a
// stretch when they differ. The element's size is the anchor box's size plus sizeDelta; its
// pivot (0..1 of its own rectangle) sits at anchoredPosition from the anchor box's pivot point.
// Rotation and scale are the Transform's; the pivot is the Transform's local position, so
// tweens of the Transform move UI elements too. When the parent's rectangle changes, the
// element keeps its anchoredPosition (the local position follows on the next layout pass).
class RectTransform : public Cloneable<RectTransform> {
 public:
  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  glm::vec2 pivot() const { return pivot_; }
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(glm::vec2 a) { keepPosition([&] { anchorMin_ = a; }); }
  void SetAnchorMax(glm::vec2 a) { keepPosition([&] { anchorMax_ = a; }); }
  void SetAnchors(glm::vec2 min, glm::vec2 max) { keepPosition([&] { anchorMin_ = min, anchorMax_ = max; }); }
  void SetPivot(glm::vec2 p) { keepPosition([&] { pivot_ = p; }); }
  void SetSizeDelta(glm::vec2 s) { keepPosition([&] { sizeDelta_ = s; }); }

  glm::vec2 anchoredPosition() const;
  void SetAnchoredPosition(glm::vec2 p);

  // The rectangle in local coordinates: the pivot is the origin.
  Rect rect() const;
  glm::vec2 size() const { return rect().size(); }
  // Sets the size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the element to one edge of its parent, at an inset from it, with a size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // Anchors stretched to the parent's rectangle, with insets (left, bottom, right, top).
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<glm::vec3, 4> GetWorldCorners() const;
  glm::vec3 LocalToWorld(glm::vec2 local) const;

  RectTransform* parentRect() const;
  // The element's RectTransform, added when it has none.
  static RectTransform& Of(GameObject& object);

  // Moves the local position to follow a change of the parent's rectangle; run by the
  // canvas each frame, top-down, and by the queries above.
  void SyncPosition() const;

 private:
  glm::vec2 anchorReference() const;
  template <class F>
  void keepPosition(F change) {
    glm::vec2 p = anchoredPosition();
    changeGeometry(change);
    SetAnchoredPosition(p);
  }
  // Runs a change of the anchors, pivot or size; a real change makes every cached rectangle stale.
  template <class F>
  void changeGeometry(F change) {
    const glm::vec2 before[4] = {anchorMin_, anchorMax_, pivot_, sizeDelta_};
    change();
    if (before[0] != anchorMin_ || before[1] != anchorMax_ || before[2] != pivot_ || before[3] != sizeDelta_)
      ++geometryVersion_;
  }

  // rect() walks up to the root; layout asks it many times a frame while little changes, so the
  // answer is kept until any element's geometry or any parent changes. A copy starts empty.
  struct RectCache {
    uint64_t geometry = 0, hierarchy = 0;
    Rect rect;
    RectCache() = default;
    RectCache(const RectCache&) {}
    RectCache& operator=(const RectCache&) {
      geometry = hierarchy = 0;
      return *this;
    }
  };
  static inline uint64_t geometryVersion_ = 1;
  mutable RectCache cache_;

  glm::vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f}, sizeDelta_{100, 100};
  // The anchor box pivot point the local position was last placed against.
  mutable glm::vec2 placedReference_{0};
  mutable bool placed_ = false;
};

}  // namespace ui
