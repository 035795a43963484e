#pragma once
#include "engine/core/Component.h"

namespace ui {

// Overrides what layout groups take an element's size to be. Negative values: not set.
class LayoutElement : public Cloneable<LayoutElement> {
 public:
  bool ignoreLayout = false;  // the groups above leave the element where it is
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;  // shares of the space left over
};

}  // namespace ui
