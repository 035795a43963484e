/*
 * Finds a state by name: the first match, or null.
 */
#include "engine/anim/AnimatorController.h"

const AnimatorState* AnimatorController::FindState(const std::string& name) const {
  for (const AnimatorState& s : states)
    if (s.name == name) return &s;
  return nullptr;
}
