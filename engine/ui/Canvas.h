#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace ui {

class RectTransform;

// The root of a UI tree. Its rectangle covers the screen: the layout is made at the reference
// size (720 x 1280, portrait) and scaled to the window, matching the width (0), the height (1)
// or a blend of both (the blend is taken on a log scale, so 0.5 halves the ratio's exponent);
// or, with `expand`, by the smaller of the two ratios, so that the whole reference size fits on
// the screen and the layout grows along the other side (a portrait layout on a wide window).
// Canvases are drawn in sortingOrder (higher on top; equal orders in creation order) and hit
// by the pointer from the top down. A Canvas below another Canvas is just a part of that tree.
class Canvas : public Cloneable<Canvas> {
 public:
  glm::vec2 referenceResolution{720, 1280};
  float matchWidthOrHeight = 0;
  bool expand = false;
  int sortingOrder = 0;

  // Screen pixels per layout unit, for the current screen size.
  float scaleFactor() const;
  RectTransform& rectTransform() const;
  // Fits the rectangle to the screen; the UI step does this every frame.
  void FitToScreen();
  bool isRootCanvas() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Enabled root canvases, bottom first.
  static std::vector<Canvas*> RootCanvases();
  // Lays out every canvas now (layout groups, fitted sizes, positions); the UI step does
  // this after the late updates, so call it only to read positions changed this frame.
  static void ForceUpdateCanvases();

 private:
  uint64_t serial_ = 0;
};

}  // namespace ui
