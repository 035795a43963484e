#pragma once
#include "engine/ui/LayoutGroup.h"

namespace ui {

// Children in a row (horizontal) or a column (vertical, top to bottom), spacing apart.
// With childControl on an axis the group sizes the children on it (their preferred size,
// plus a share of the space left when they are flexible or childForceExpand is on); without
// it they keep their size. childForceExpand also spreads the children's slots over the space.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false, childControlHeight = false;
  bool childForceExpandWidth = false, childForceExpandHeight = false;

  glm::vec2 PreferredSize() override;
  void LayoutChildren() override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  void layoutMainAxis(const std::vector<RectTransform*>& children, int axis);
  void layoutCrossAxis(const std::vector<RectTransform*>& children, int axis);
  bool control(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
  bool expand(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
  void place(RectTransform& child, int axis, float inset, float size);

  bool vertical_;
};

}  // namespace ui
