#pragma once
#include <glm/vec2.hpp>

namespace ui {

// Nine ways to align something in a box (text in a label, children in a layout group).
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// Where the anchor sits in a box: x 0 left .. 1 right, y 0 bottom .. 1 top.
inline glm::vec2 AnchorFraction(TextAnchor a) {
  int i = int(a);
  return {float(i % 3) * 0.5f, 1.f - float(i / 3) * 0.5f};
}

}  // namespace ui
