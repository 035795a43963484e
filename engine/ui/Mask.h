#pragma once
#include "engine/core/Component.h"

namespace ui {

// Clips everything below the element to its rectangle, for drawing and for pointer hits.
// The element's own graphic is drawn unless showMaskGraphic is off (it still takes hits).
// The clip is the screen-aligned bounds of the rectangle, so a rotated mask clips to its bounds.
class Mask : public Cloneable<Mask> {
 public:
  bool showMaskGraphic = true;
};

}  // namespace ui
