#pragma once
#include "game/rooms/ShelfItem.h"

namespace ui {
class Image;
}

// One picture on the tap room's shelf. A tap offers it to the room; once a box takes it, it
// lights up, and it vanishes with the box's match.
class ClickItem : public ShelfItem {
 public:
  ui::Image* HightLight = nullptr;  // child "highlight"
  ui::Image* NormalItem = nullptr;  // child "Flag"

  void Awake() override;
  void OnClickItem();
  void SetHightLightState(bool istrue);
  void PlayMatch();
};
