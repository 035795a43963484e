#pragma once

namespace ui {

// Implemented by components that size or place UI elements. Every frame, before drawing,
// each canvas is laid out in two passes: LayoutSelf bottom-up (an element fitting itself to
// its content, which is laid out first) and then LayoutChildren top-down (a group placing
// its children, which then place theirs).
class LayoutController {
 public:
  virtual ~LayoutController() = default;
  virtual void LayoutSelf() {}
  virtual void LayoutChildren() {}
};

}  // namespace ui
