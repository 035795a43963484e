#pragma once
#include "engine/core/Component.h"

class GameObject;

namespace ui {

// Fades and switches a whole UI sub-tree: its alpha multiplies every graphic below it, and
// while interactable or blocksRaycasts ("receives pointer") is off nothing below takes
// clicks or pointer hits. Nested groups multiply; ignoreParentGroups starts afresh.
class CanvasGroup : public Cloneable<CanvasGroup> {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

// What the groups above an element (and on it) leave it.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupState EffectiveGroupState(const GameObject& object);

}  // namespace ui
