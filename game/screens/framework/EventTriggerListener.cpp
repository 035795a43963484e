/*
 * Forwards the engine's pointer events to functions that screens assign, skipping those left
 * empty. Click, press and hover handlers receive the element, drag and drop handlers the event
 * itself, and the scroll handler just the scroll delta.
 */
#include "game/screens/framework/EventTriggerListener.h"

#include "engine/core/GameObject.h"

namespace {

void call(const EventTriggerListener::VoidDelegate& handler, GameObject* element) {
  if (handler) handler(element);
}
// The event goes on by reference, so what a handler changes in it is seen by the sender.
void call(const EventTriggerListener::PointerDelegate& handler, ui::PointerEventData& e) {
  if (handler) handler(e);
}

}  // namespace

// Reusing the listener keeps handlers set from different places on one component; a null element
// yields null, which callers must check before assigning.
EventTriggerListener* EventTriggerListener::Get(GameObject* element) {
  if (!element) return nullptr;
  if (auto* listener = element->GetComponent<EventTriggerListener>()) return listener;
  return element->AddComponent<EventTriggerListener>();
}

void EventTriggerListener::OnPointerClick(ui::PointerEventData&) { call(onClick, &gameObject()); }
void EventTriggerListener::OnPointerDown(ui::PointerEventData&) { call(onDown, &gameObject()); }
void EventTriggerListener::OnPointerUp(ui::PointerEventData&) { call(onUp, &gameObject()); }
void EventTriggerListener::OnPointerEnter(ui::PointerEventData&) { call(onEnter, &gameObject()); }
void EventTriggerListener::OnPointerExit(ui::PointerEventData&) { call(onExit, &gameObject()); }
void EventTriggerListener::OnBeginDrag(ui::PointerEventData& e) { call(onDragStart, e); }
void EventTriggerListener::OnDrag(ui::PointerEventData& e) { call(onDrag, e); }
void EventTriggerListener::OnEndDrag(ui::PointerEventData& e) { call(onDragEnd, e); }
void EventTriggerListener::OnDrop(ui::PointerEventData& e) { call(onDrop, e); }
void EventTriggerListener::OnScroll(ui::PointerEventData& e) {
  if (onScroll) onScroll(e.scrollDelta);
}
