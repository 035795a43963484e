/*
 * Measures and places children in a line, with one code path for both directions: vectors are
 * indexed by axis, 0 for x and 1 for y. The main axis shares out space between the children, while
 * the cross axis fits each child on its own.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace ui {

glm::vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() {
  int main = vertical_ ? 1 : 0, cross = 1 - main;
  auto children = layoutChildren();
  glm::vec2 size{0};
  for (RectTransform* c : children) {
    glm::vec2 p = LayoutSizesOf(*c).preferred;
    size[main] += p[main];
    size[cross] = std::max(size[cross], p[cross]);
  }
  // Skipped when empty, where the count minus one would not be a number of gaps.
  if (!children.empty()) size[main] += spacing * float(children.size() - 1);
  return size + glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void HorizontalOrVerticalLayoutGroup::LayoutChildren() {
  auto children = layoutChildren();
  if (children.empty()) return;
  int main = vertical_ ? 1 : 0;
  layoutMainAxis(children, main);
  layoutCrossAxis(children, 1 - main);
}

void HorizontalOrVerticalLayoutGroup::place(RectTransform& child, int axis, float inset, float size) {
  if (axis == 0)
    child.SetInsetAndSizeFromParentEdge(Edge::Left, padding.left + inset, size);
  else
    child.SetInsetAndSizeFromParentEdge(Edge::Top, padding.top + inset, size);
}

void HorizontalOrVerticalLayoutGroup::layoutMainAxis(const std::vector<RectTransform*>& children, int axis) {
  float available = innerSize()[axis] - spacing * float(children.size() - 1);
  std::vector<float> sizes, slots;
  float used = 0, flexible = 0;
  for (RectTransform* c : children) {
    LayoutSizes s = LayoutSizesOf(*c);
    // Expanding gives every child a weight of at least 1, so all share the leftover.
    float flex = expand(axis) ? std::max(s.flexible[axis], 1.f) : s.flexible[axis];
    sizes.push_back(control(axis) ? s.preferred[axis] : c->size()[axis]);
    slots.push_back(flex);
    used += sizes.back();
    flexible += flex;
  }
  // When the children need more than there is, nothing shrinks: they keep their sizes and
  // overflow.
  float left = std::max(0.f, available - used);
  // Leftover space goes to flexible slots; controlled children grow with their slot.
  float total = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    // With 60 left and weights 1 and 2, the slots gain 20 and 40.
    float extra = flexible > 0 ? left * slots[i] / flexible : 0;
    slots[i] = sizes[i] + extra;
    // A child whose size is not controlled keeps it and is aligned inside the larger slot.
    if (control(axis)) sizes[i] = slots[i];
    total += slots[i];
  }
  total += spacing * float(children.size() - 1);
  // Along y the layout runs from the top, so the anchor's "top" fraction is the start.
  float fraction = AnchorFraction(childAlignment)[axis];
  if (axis == 1) fraction = 1 - fraction;
  // Negative when the children overflow, so the excess is split by the alignment: centred, half
  // sticks out at each end.
  float cursor = (innerSize()[axis] - total) * fraction;
  for (size_t i = 0; i < children.size(); ++i) {
    place(*children[i], axis, cursor + (slots[i] - sizes[i]) * fraction, sizes[i]);
    cursor += slots[i] + spacing;
  }
}

void HorizontalOrVerticalLayoutGroup::layoutCrossAxis(const std::vector<RectTransform*>& children, int axis) {
  float available = innerSize()[axis];
  float fraction = AnchorFraction(childAlignment)[axis];
  if (axis == 1) fraction = 1 - fraction;
  for (RectTransform* c : children) {
    LayoutSizes s = LayoutSizesOf(*c);
    float size = c->size()[axis];
    // A controlled child fills the whole axis if it expands or is flexible; otherwise it gets its
    // preferred size, capped at the space available.
    if (control(axis))
      size = expand(axis) || s.flexible[axis] > 0 ? available : std::min(s.preferred[axis], available);
    place(*c, axis, (available - size) * fraction, size);
  }
}

}  // namespace ui
