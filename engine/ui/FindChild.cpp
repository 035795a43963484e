/*
 * Finds an element by path below a root, logging an error when there is none.
 */
#include "engine/ui/FindChild.h"

namespace ui {

GameObject* FindChildObject(GameObject& root, std::string_view path) {
  Transform* t = root.transform().Find(path);
  if (!t) Log::Error("UI: " + root.name() + " has no element " + std::string(path));
  return t ? &t->gameObject() : nullptr;
}

}  // namespace ui
