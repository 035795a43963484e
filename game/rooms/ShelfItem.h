#pragma once
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Component.h"

class Transform;
namespace ui {
class CanvasGroup;
class RectTransform;
}  // namespace ui

// A picture on a room's shelf: it keeps the place it was made in (parent, position, turn and
// order among its siblings) and a group that takes it out of the pointer's way.
class ShelfItem : public Component {
 public:
  ui::RectTransform* CurItemRect = nullptr;
  ui::CanvasGroup* curGroup = nullptr;
  glm::vec3 BeginPos{0}, BeginRot{0};
  std::string ID;  // the picture's sprite name
  Transform* OldParent = nullptr;
  int subIndex = 0;

  void Awake() override;
};
