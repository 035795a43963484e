#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace ui {

// A look for text labels: an outline, a drop shadow and a vertical tint of the letters.
// Labels hold it shared, as a material: changing it changes every label that uses it.
// Widths and offsets are layout units. The shadow falls from the outline when there is one.
struct FontMaterial {
  std::string name;
  float outlineWidth = 0;
  glm::vec4 outlineColor{0, 0, 0, 1};
  glm::vec2 shadowOffset{0};  // (0, 0): no shadow
  glm::vec4 shadowColor{0, 0, 0, 0.5f};
  glm::vec4 faceTop{1}, faceBottom{1};  // multiply the label's colour at the top and bottom of each line
  // Switches that keep the settings (the lowest quality tier turns the effects off).
  bool outlineEnabled = true;
  bool shadowEnabled = true;

  bool hasOutline() const { return outlineEnabled && outlineWidth > 0; }
  bool hasShadow() const { return shadowEnabled && shadowOffset != glm::vec2(0); }
};

}  // namespace ui
