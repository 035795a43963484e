/*
 * Turns the mouse state into UI handler calls. Each Process samples the pointer, finds the element
 * under it, then runs enter and exit, press, drag and release in that order on one shared event
 * record; scroll gathered since the last call goes out at the end. Enter, press and drag targets
 * are kept between frames and carry a tracker that clears them through Forget when disabled, so a
 * handler can end a gesture by deactivating its element.
 */
#include "engine/ui/EventSystem.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/EventDispatch.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UISystem.h"

namespace ui {
namespace {

// Rides on every object the event system holds on to, so that it lets go of the object
// when it is deactivated or destroyed.
class PointerTracker : public Component {
 public:
  void OnDisable() override { EventSystem::Forget(&gameObject()); }
};

struct State {
  PointerEventData data;
  glm::vec2 pendingScroll{0};
};

// Built on first use, so it does not depend on the order of static initialisation.
State& state() {
  static State s;
  return s;
}

// Null passes through, so a failed lookup can be wrapped directly. The tracker is added once and
// stays on the object after the gesture.
GameObject* track(GameObject* object) {
  if (object && !object->GetComponent<PointerTracker>()) object->AddComponent<PointerTracker>();
  return object;
}

GameObject* parentOf(GameObject* o) { return o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr; }

bool isAncestorOrSelf(GameObject* ancestor, GameObject* object) {
  for (GameObject* o = object; o; o = parentOf(o))
    if (o == ancestor) return true;
  return false;
}

// Exit for the old element and its parents, enter for the new one and its parents; the
// parents they share hear nothing.
void moveEnterTo(PointerEventData& e, GameObject* target) {
  if (e.pointerEnter == target) return;
  GameObject* common = nullptr;
  // Climbs to the first parent that also holds the old element: going from Panel/A to Panel/B
  // stops at Panel, so only A exits and B enters.
  for (GameObject* o = target; o && !common; o = parentOf(o))
    if (isAncestorOrSelf(o, e.pointerEnter)) common = o;
  for (GameObject* o = e.pointerEnter; o && o != common; o = parentOf(o))
    if (FindEventHandler<IPointerExitHandler>(o) == o)
      ExecuteEvent<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
  // Set between the two loops: exit handlers still see the old element in the event, enter
  // handlers the new one.
  e.pointerEnter = track(target);
  for (GameObject* o = target; o && o != common; o = parentOf(o))
    if (FindEventHandler<IPointerEnterHandler>(o) == o)
      ExecuteEvent<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
}

void press(PointerEventData& e, GameObject* hit) {
  e.pressPosition = e.position;
  e.eligibleForClick = true;
  e.dragging = false;
  // Set before any handler runs, so that a handler can turn it off for this press.
  e.useDragThreshold = true;
  GameObject* taker = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
  // An element that handles clicks but not presses must still be remembered, or release could not
  // click it.
  if (!taker) taker = FindEventHandler<IPointerClickHandler>(hit);
  e.pointerPress = track(taker);
  e.pointerDrag = track(FindEventHandler<IDragHandler>(hit));
  ExecuteEvent<IInitializePotentialDragHandler>(e.pointerDrag,
                                                [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void drag(PointerEventData& e) {
  if (!e.pointerDrag) return;
  float threshold = e.useDragThreshold ? EventSystem::dragThreshold : 0.f;
  // With a threshold of 10, a move of (6, 8) is exactly 10 pixels long and starts the drag.
  if (!e.dragging && glm::distance(e.position, e.pressPosition) >= threshold) {
    e.dragging = true;
    ExecuteEvent<IBeginDragHandler>(e.pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    if (e.pointerPress != e.pointerDrag) {
      ExecuteEvent<IPointerUpHandler>(e.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
      e.eligibleForClick = false;
      e.pointerPress = nullptr;
    }
  }
  // pointerDrag is tested again because OnBeginDrag may have disabled its object, which clears the
  // pointer.
  if (e.dragging && e.pointerDrag && e.delta != glm::vec2(0))
    ExecuteEvent<IDragHandler>(e.pointerDrag, [&](IDragHandler& h) { h.OnDrag(e); });
}

void release(PointerEventData& e, GameObject* hit) {
  ExecuteEvent<IPointerUpHandler>(e.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  // The click needs the release point to lead to the same click handler as the press.
  if (e.pointerPress && e.eligibleForClick && FindEventHandler<IPointerClickHandler>(hit) == e.pointerPress)
    ExecuteEvent<IPointerClickHandler>(e.pointerPress, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  if (e.dragging) {
    // Drop comes before end drag, while pointerDrag still names the dragged element.
    ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(e); });
    ExecuteEvent<IEndDragHandler>(e.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
  }
  e.pointerPress = e.pointerDrag = nullptr;
  e.dragging = e.eligibleForClick = false;
  moveEnterTo(e, nullptr);
}

}  // namespace

bool EventSystem::IsPointerOverUI() { return RaycastUI(Input::mousePosition()) != nullptr; }

GameObject* EventSystem::Raycast(glm::vec2 screen) { return RaycastUI(screen); }

const PointerEventData& EventSystem::pointer() { return state().data; }

void EventSystem::FeedScroll(glm::vec2 delta) { state().pendingScroll += delta; }

void EventSystem::Process() {
  PointerEventData& e = state().data;
  glm::vec2 position = Input::mousePosition();
  bool down = Input::GetMouseButtonDown(0), held = Input::GetMouseButton(0), up = Input::GetMouseButtonUp(0);
  // A press can land far from the last position, and that jump must not count as movement.
  e.delta = down ? glm::vec2(0) : position - e.position;
  e.position = position;
  GameObject* hit = RaycastUI(position);
  e.pointerCurrentRaycast = hit;

  if (down || held || up) moveEnterTo(e, hit);
  if (down) press(e, hit);
  if (held && !up) drag(e);
  if (up) {
    // Applies the last movement first, so a fast swipe can become a drag and lose its click before
    // release decides.
    drag(e);
    release(e, hit);
  }
  if (glm::vec2 scroll = state().pendingScroll; scroll != glm::vec2(0)) {
    // Cleared before the handlers run, so scroll they feed in waits for the next call.
    state().pendingScroll = glm::vec2(0);
    e.scrollDelta = scroll;
    ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(e); });
    e.scrollDelta = glm::vec2(0);
  }
}

void EventSystem::Reset() { state() = State{}; }

void EventSystem::Forget(const GameObject* object) {
  PointerEventData& e = state().data;
  for (GameObject** ref : {&e.pointerEnter, &e.pointerPress, &e.pointerDrag, &e.pointerCurrentRaycast})
    if (*ref == object) *ref = nullptr;
  // Without a dragged element the gesture is over, and release sends neither drop nor end drag.
  if (!e.pointerDrag) e.dragging = false;
}

}  // namespace ui
