#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/LayoutController.h"

namespace ui {

class RectTransform;

// A value between minValue and maxValue shown by a fill rectangle (stretched from the start
// to the value) and a handle (placed at the value), both anchored in their parents.
// Pressing or dragging sets the value under the finger while it is interactable.
class Slider : public Cloneable<Slider>,
               public LayoutController,
               public IPointerDownHandler,
               public IInitializePotentialDragHandler,
               public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  RectTransform* fillRect = nullptr;
  RectTransform* handleRect = nullptr;
  Direction direction = Direction::LeftToRight;
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  Event<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v);  // clamped (and rounded for whole numbers); notifies when it changes
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void LayoutChildren() override;  // moves the fill and the handle to the value
  void OnCloned(const CloneMap& map) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

 private:
  float clampValue(float v) const;
  void setFromPointer(const PointerEventData& e);
  bool canInteract() const;
  int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
  bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

  float value_ = 0;
};

}  // namespace ui
