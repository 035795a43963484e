#pragma once
#include "engine/core/Component.h"
#include "engine/ui/LayoutController.h"

namespace ui {

// Sizes its element to its content: the preferred size of its layout group or label.
// A scroll area's content usually carries one, so that the list grows with its rows.
class ContentSizeFitter : public Cloneable<ContentSizeFitter>, public LayoutController {
 public:
  enum class FitMode { Unconstrained, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void LayoutSelf() override;
};

}  // namespace ui
