#pragma once
#include "engine/core/GameObject.h"

struct EngineVersionUtil {
  // Sets the object's own active state, when there is an object.
  static void SetActiveRecursive(GameObject* go, bool state) {
    if (go) go->SetActive(state);
  }
};
