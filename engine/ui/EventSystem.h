#pragma once
#include <glm/vec2.hpp>

#include "engine/ui/PointerEventData.h"

class GameObject;

namespace ui {

// Turns the engine's pointer into UI events, once a frame before the updates.
//
// The pointer hits the topmost element that takes hits: a graphic with raycastTarget on,
// inside every mask above it, under no group with blocksRaycasts off (canvases by sorting
// order, elements in drawing order). A group with interactable off still takes the hit
// (it covers what is below) but its elements get no events.
//
// Gestures behave as on a touch screen, with the mouse too: enter/exit happen while the
// pointer is down (and exit on release). A press goes to the element's down handler; moving
// dragThreshold pixels from the press starts a drag on the nearest drag handler (a scroll
// area), which cancels the click when the dragged element is not the pressed one. Releasing
// over the element that took the press clicks it.
class EventSystem {
 public:
  static inline float dragThreshold = 10;  // pixels

  // Whether the pointer is over an element that takes hits (the 3D field ignores such touches).
  static bool IsPointerOverUI();
  // The element that takes a hit at a screen point, or none.
  static GameObject* Raycast(glm::vec2 screen);
  static const PointerEventData& pointer();
  // A wheel or two-finger scroll, delivered at the next processing.
  static void FeedScroll(glm::vec2 delta);

  // Called by the UI step.
  static void Process();
  static void Reset();
  // Drops every reference to an element that is going away.
  static void Forget(const GameObject* object);
};

}  // namespace ui
