/*
 * Turns a screen point into a ray, carries the ray into the element's local space and meets it
 * with the plane z = 0 there. The world-point and containment queries both build on that one
 * intersection, and a null camera is resolved in orUI.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>
#include <glm/mat4x4.hpp>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace ui::RectTransformUtility {
namespace {

const ScreenCamera& orUI(const ScreenCamera* camera) { return camera ? *camera : ScreenCamera::UI(); }

}  // namespace

glm::vec2 WorldToScreenPoint(const ScreenCamera* camera, const glm::vec3& world) {
  return glm::vec2(orUI(camera).worldToScreen(world));
}

Ray ScreenPointToRay(const ScreenCamera* camera, glm::vec2 screen) { return orUI(camera).screenPointToRay(screen); }

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screen, const ScreenCamera* camera,
                                        glm::vec2& local) {
  Ray ray = ScreenPointToRay(camera, screen);
  glm::mat4 toLocal = rect.transform().worldToLocalMatrix();
  glm::vec3 o = glm::vec3(toLocal * glm::vec4(ray.origin, 1));
  // The w of 0 keeps the translation out of the direction, while the origin above needs it and has
  // w = 1.
  glm::vec3 d = glm::vec3(toLocal * glm::vec4(ray.direction, 0));
  if (std::abs(d.z) < 1e-9f) return false;
  // Solves o.z + t * d.z = 0, so an origin at z = -1000 with direction z = 1 gives t = 1000. The
  // test above keeps d.z away from zero, and a negative t lies behind the ray's origin.
  float t = -o.z / d.z;
  if (t < 0) return false;
  local = glm::vec2(o + d * t);
  return true;
}

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screen, const ScreenCamera* camera,
                                        glm::vec3& world) {
  glm::vec2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
  world = rect.LocalToWorld(local);
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screen, const ScreenCamera* camera) {
  glm::vec2 local;
  return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) && rect.rect().Contains(local);
}

}  // namespace ui::RectTransformUtility
