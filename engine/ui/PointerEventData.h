#pragma once
#include <glm/vec2.hpp>

class GameObject;

namespace ui {

// The one pointer, as UI event handlers see it. Positions are screen pixels from the
// bottom-left; the objects are the ones that took each part of the gesture (or none).
struct PointerEventData {
  glm::vec2 position{0};
  glm::vec2 delta{0};          // movement since the last frame
  glm::vec2 pressPosition{0};
  glm::vec2 scrollDelta{0};
  GameObject* pointerCurrentRaycast = nullptr;  // the element under the pointer
  GameObject* pointerEnter = nullptr;           // the element the pointer is over, for enter/exit
  GameObject* pointerPress = nullptr;           // took the press; gets the up and the click
  GameObject* pointerDrag = nullptr;            // can be dragged; gets the drag events
  bool dragging = false;
  bool eligibleForClick = false;  // false once the press became a drag
  bool useDragThreshold = true;   // a handler that drags at once (a slider) clears it when the drag may start
};

}  // namespace ui
