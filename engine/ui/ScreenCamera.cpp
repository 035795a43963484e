/*
 * Supplies one shared identity camera, whose rays start at z = -1000 and run along +z through the
 * screen point.
 */
#include "engine/ui/ScreenCamera.h"

namespace ui {

const ScreenCamera& ScreenCamera::UI() {
  static const ScreenCamera camera{
      [](const glm::vec3& world) { return world; },
      [](const glm::vec2& screen) { return Ray({screen, -1000.f}, {0, 0, 1}); },
  };
  return camera;
}

}  // namespace ui
