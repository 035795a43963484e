#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace ui {

void ContentSizeFitter::LayoutSelf() {
  RectTransform& r = RectTransform::Of(gameObject());
  if (horizontalFit == FitMode::PreferredSize) r.SetSizeWithCurrentAnchors(Axis::Horizontal, LayoutSizesOf(r).preferred.x);
  // A label's height depends on its width, so the height is measured after the width is set.
  if (verticalFit == FitMode::PreferredSize) r.SetSizeWithCurrentAnchors(Axis::Vertical, LayoutSizesOf(r).preferred.y);
}

}  // namespace ui
