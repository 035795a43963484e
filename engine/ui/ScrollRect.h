#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Rect.h"

namespace ui {

class RectTransform;

// A scroll area: dragging moves the content rectangle inside the viewport (the element's own
// rectangle when none; give it a Mask to clip). Released, the content coasts and slows down
// (inertia); pulled past an end it stretches like rubber and springs back (Elastic), stops
// at the end (Clamped) or goes anywhere (Unrestricted). Content smaller than the viewport
// rests where its pivot puts it.
class ScrollRect : public Cloneable<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;
  bool horizontal = true, vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;        // seconds to spring back, roughly
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  float scrollSensitivity = 30;
  glm::vec2 velocity{0};          // layout units per second
  Event<glm::vec2> onValueChanged;  // the normalized position

  // 0..1 on each axis: (0, 0) shows the content's bottom-left, (1, 1) its top-right.
  glm::vec2 normalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float x) { setNormalized(0, x); }
  void SetVerticalNormalizedPosition(float y) { setNormalized(1, y); }
  void StopMovement() { velocity = glm::vec2(0); }
  bool isDragging() const { return dragging_; }

  void LateUpdate() override;
  void OnCloned(const CloneMap& map) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

 private:
  RectTransform& viewRect() const;
  Rect viewBounds() const;
  Rect contentBounds() const;  // in the viewport's space, grown to the viewport's size
  glm::vec2 offsetFor(glm::vec2 delta) const;  // what brings the content moved by delta back in bounds
  void setContentPosition(glm::vec2 position);
  void setNormalized(int axis, float value);
  bool pointerInView(const PointerEventData& e, glm::vec2& local) const;

  bool dragging_ = false;
  glm::vec2 pointerStart_{0}, contentStart_{0}, previousPosition_{0};
};

}  // namespace ui
