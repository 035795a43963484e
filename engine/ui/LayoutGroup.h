#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/TextAnchor.h"

namespace ui {

class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// What a layout takes an element's size to be along both axes.
struct LayoutSizes {
  glm::vec2 min{0}, preferred{0}, flexible{0};
};
// From its LayoutElement, else its own layout group or label, else its current size.
LayoutSizes LayoutSizesOf(RectTransform& element);

// Places the active children of its element (those without ignoreLayout) in its rectangle.
class LayoutGroup : public Component, public LayoutController {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // The size the group needs for its children.
  virtual glm::vec2 PreferredSize() = 0;

 protected:
  std::vector<RectTransform*> layoutChildren() const;
  RectTransform& rectTransform() const;
  glm::vec2 innerSize() const;  // the rectangle less the padding
};

}  // namespace ui
