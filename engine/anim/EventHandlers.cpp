/*
 * Calls the function set for an event's name; a name without one is logged the first time only,
 * whichever object fired it.
 */
#include "engine/anim/EventHandlers.h"

#include "engine/core/Log.h"

void EventHandlers::Fire(const std::string& name, const std::string& objectName) {
  auto it = handlers_.find(name);
  if (it != handlers_.end()) {
    auto handler = it->second;  // the handler may replace itself
    if (handler) handler();
    return;
  }
  if (!reported_[name]) Log::Warning("Animation event " + name + " on " + objectName + " has no receiver");
  reported_[name] = true;
}
