#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace ui {

// Children left to right.
class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 public:
  HorizontalLayoutGroup() : Cloneable(false) {}
};

}  // namespace ui
