#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace ui {

// Children top to bottom.
class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 public:
  VerticalLayoutGroup() : Cloneable(true) {}
};

}  // namespace ui
