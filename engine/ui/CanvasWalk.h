#pragma once
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"

namespace ui {

// What an element inherits from above while a canvas is walked in drawing order.
struct WalkState {
  GroupState group;
  std::optional<Rect> clip;  // screen pixels; none: unclipped
};

// The screen-aligned bounds of an element's rectangle (UI camera).
Rect ScreenBounds(const GameObject& object);

// The state below an element: its groups and its mask applied.
WalkState ChildState(const GameObject& object, const WalkState& above);

// Calls visit(object, state) for the element and every active element below it, parents
// before children and children in sibling order (the drawing order).
template <class Visit>
void WalkCanvas(GameObject& object, const WalkState& above, Visit&& visit) {
  if (!object.activeInHierarchy()) return;
  WalkState own = above;
  if (auto* g = object.GetComponent<CanvasGroup>(); g && g->enabled()) {
    GroupState base = g->ignoreParentGroups ? GroupState{} : above.group;
    own.group = {base.alpha * g->alpha, base.interactable && g->interactable, base.blocksRaycasts && g->blocksRaycasts};
  }
  visit(object, own);
  WalkState below = ChildState(object, own);
  for (Transform* child : object.transform().children()) WalkCanvas(child->gameObject(), below, visit);
}

}  // namespace ui
