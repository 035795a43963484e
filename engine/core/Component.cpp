/*
 * Connects a component to its object's state and to the routine scheduler. Enable callbacks are
 * sent only while the object is active, and enableDelivered_ keeps them in pairs. Routines are
 * registered under the component, which lets StopAllCoroutines find them.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"

// This and name() need an attached object; they don't check for null as isActiveAndEnabled() does.
Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  // Stored even when the object is inactive and no callback is sent now.
  enabled_ = on;
  if (destroyed_ || !gameObject_ || !gameObject_->activeInHierarchy()) return;
  if (on && !enableDelivered_) {
    // Set before the callback, so a SetEnabled(false) made inside OnEnable still gets its
    // OnDisable.
    enableDelivered_ = true;
    OnEnable();
  } else if (!on && enableDelivered_) {
    enableDelivered_ = false;
    OnDisable();
  }
}

// Needs an active object but doesn't look at enabled_, so a disabled component can start routines.
// On refusal the routine is dropped and an empty handle returned.
RoutineHandle Component::StartCoroutine(Routine routine) {
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) {
    Log::Warning("Routine could not be started because the object " +
                 (gameObject_ ? gameObject_->name() : std::string("?")) + " is inactive");
    return {};
  }
  return RoutineScheduler::Get().Start(this, &gameObject(), std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { RoutineScheduler::Get().Stop(handle); }
void Component::StopAllCoroutines() { RoutineScheduler::Get().StopAllOwnedBy(this); }
