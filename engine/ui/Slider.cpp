/*
 * Keeps a number within two bounds, shows it through the anchors of two child rectangles and reads
 * it back from the pointer. A press or drag goes through setFromPointer, SetNormalizedValue and
 * SetValue, which stores the clamped value and raises the event if it changed. LayoutChildren then
 * reads the stored value and writes the anchors, so the rectangles follow at the next layout and
 * not at the moment of the change.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace ui {

float Slider::clampValue(float v) const {
  // The bounds are put in order because std::clamp is undefined when the low one is above the high
  // one, and minValue may exceed maxValue.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValueWithoutNotify(float v) { value_ = clampValue(v); }

void Slider::SetValue(float v) {
  float before = value_;
  SetValueWithoutNotify(v);
  if (value_ != before) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  // Equal bounds would divide by zero. A range from 10 down to 0 works: value 4 gives (4 - 10) /
  // (0 - 10) = 0.6.
  return maxValue == minValue ? 0.f : std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

void Slider::LayoutChildren() {
  int i = axis();
  float t = normalizedValue();
  if (fillRect) {
    glm::vec2 lo = fillRect->anchorMin(), hi = fillRect->anchorMax();
    // Only the slider's own axis is overwritten; the cross axis keeps its anchors. At t = 0.25 the
    // fill covers 0..0.25, or 0.75..1 when reversed.
    lo[i] = reversed() ? 1 - t : 0;
    hi[i] = reversed() ? 1 : t;
    fillRect->SetAnchors(lo, hi);
  }
  if (handleRect) {
    glm::vec2 lo = handleRect->anchorMin(), hi = handleRect->anchorMax();
    lo[i] = hi[i] = reversed() ? 1 - t : t;
    handleRect->SetAnchors(lo, hi);
  }
}

void Slider::OnCloned(const CloneMap& map) {
  fillRect = map.Remap(fillRect);
  handleRect = map.Remap(handleRect);
}

bool Slider::canInteract() const { return interactable && EffectiveGroupState(gameObject()).interactable; }

void Slider::setFromPointer(const PointerEventData& e) {
  // The pointer is measured in the parent of the handle (or fill), since LayoutChildren's anchors
  // are fractions of that same rectangle; measured elsewhere, the handle would drift from the
  // finger.
  RectTransform* area = handleRect ? handleRect->parentRect() : fillRect ? fillRect->parentRect() : nullptr;
  if (!area) area = &RectTransform::Of(gameObject());
  glm::vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, e.position, nullptr, local)) return;
  Rect r = area->rect();
  int i = axis();
  float size = r.size()[i];
  if (size <= 0) return;
  float t = std::clamp((local[i] - r.min()[i]) / size, 0.f, 1.f);
  SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (canInteract()) setFromPointer(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& e) {
  if (canInteract()) setFromPointer(e);
}

}  // namespace ui
