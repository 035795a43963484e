#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ray.h"

namespace ui {

// How a camera maps world points to screen pixels (bottom-left origin) and back.
// The UI's own camera is the identity: canvases lay their elements out in screen pixels,
// so a UI element's world position is its screen position. A 3D camera supplies its own
// functions (the render module's Camera, or a test's stand-in).
struct ScreenCamera {
  std::function<glm::vec3(const glm::vec3& world)> worldToScreen;  // z: depth in front of the camera
  std::function<Ray(const glm::vec2& screen)> screenPointToRay;

  // The camera that renders the UI; a null ScreenCamera* means the same.
  static const ScreenCamera& UI();
};

}  // namespace ui
