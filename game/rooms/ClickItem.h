#pragma once
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Component.h"

class Transform;
namespace ui {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace ui

// One picture on the tap room's shelf. A tap offers it to the room; once a box takes it, it
// lights up, and it vanishes with the box's match.
class ClickItem : public Component {
 public:
  ui::RectTransform* CurItemRect = nullptr;
  ui::CanvasGroup* curGroup = nullptr;
  glm::vec3 BeginPos{0}, BeginRot{0};
  std::string ID;  // the picture's sprite name
  Transform* OldParent = nullptr;
  int subIndex = 0;
  ui::Image* HightLight = nullptr;  // child "highlight"
  ui::Image* NormalItem = nullptr;  // child "Flag"

  void Awake() override;
  void OnClickItem();
  void SetHightLightState(bool istrue);
  void PlayMatch();
};
