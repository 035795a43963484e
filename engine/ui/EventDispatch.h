#pragma once
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/EventHandlers.h"

namespace ui {

// Whether a handler takes this kind of event now (drag and scroll handlers may decline).
template <class Handler>
bool Accepts(const Handler* h) {
  if constexpr (std::is_same_v<Handler, IDragHandler>) return h->AcceptsDrag();
  if constexpr (std::is_same_v<Handler, IScrollHandler>) return h->AcceptsScroll();
  return true;
}

template <class Handler>
Handler* AcceptingHandler(Component* c) {
  auto* h = dynamic_cast<Handler*>(c);
  return h && c->enabled() && !c->IsDestroyed() && Accepts(h) ? h : nullptr;
}

// Calls every live, enabled component of the object that implements Handler; false when none.
template <class Handler, class Call>
bool ExecuteEvent(GameObject* object, Call&& call) {
  if (!object) return false;
  std::vector<Component*> handlers;
  for (auto& c : object->components())
    if (AcceptingHandler<Handler>(c.get())) handlers.push_back(c.get());
  for (Component* c : handlers)
    if (!c->IsDestroyed()) call(*dynamic_cast<Handler*>(c));
  return !handlers.empty();
}

// The object itself or its nearest parent with an enabled Handler, in interactable groups.
template <class Handler>
GameObject* FindEventHandler(GameObject* object) {
  for (GameObject* o = object; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
    for (auto& c : o->components())
      if (AcceptingHandler<Handler>(c.get()))
        return EffectiveGroupState(*o).interactable ? o : nullptr;
  }
  return nullptr;
}

// Sends the event to the handler found from the object upward; returns who took it.
template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* object, Call&& call) {
  GameObject* target = FindEventHandler<Handler>(object);
  ExecuteEvent<Handler>(target, call);
  return target;
}

}  // namespace ui
