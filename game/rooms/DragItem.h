#pragma once
#include <functional>
#include <glm/vec3.hpp>

#include "game/rooms/ShelfItem.h"

class DropContainer;
class Transform;
namespace ui {
struct PointerEventData;
}

// One picture on the drag room's shelf: dragged onto the box that wants it, it flies into the
// box's next slot; dropped anywhere else it goes back to its place.
class DragItem : public ShelfItem {
 public:
  void Awake() override;
  void OnBeginDrag(ui::PointerEventData& eventData);
  void OnDrag(ui::PointerEventData& eventData);
  void OnEndDrag(ui::PointerEventData& eventData);
  void BackToOrigin();
  // Flies into a slot of a box: straight in from above its entry point, else up to the entry
  // point first. endpos is not used.
  void MoveToContainer(Transform* parent, glm::vec3 startpos, glm::vec3 endpos, DropContainer* con,
                       std::function<void()> onfinish);
};
