#pragma once
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace ui {

// A screen's element by its path of names below the screen's root ("Top/Title"), or none
// with an error in the log, so that a renamed element shows up at once.
GameObject* FindChildObject(GameObject& root, std::string_view path);

template <class T>
T* FindChild(GameObject& root, std::string_view path) {
  GameObject* object = FindChildObject(root, path);
  if (!object) return nullptr;
  T* component = object->GetComponent<T>();
  if (!component)
    Log::Error("UI: " + root.name() + "/" + std::string(path) + " has no " + TypeName<T>());
  return component;
}

}  // namespace ui
