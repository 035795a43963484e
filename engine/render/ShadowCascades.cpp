/*
 * Cuts the camera's depth range into one or two slices and builds an orthographic light matrix
 * around each. A slice's eight corners give a centre and a radius, and that sphere sets the extent
 * of the projection. The light direction is normalized once for both slices, so it must not have
 * zero length.
 */
#include "engine/render/ShadowCascades.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"

namespace {

// How far behind a slice (towards the light) casters are still caught.
constexpr float kCasterReach = 60;

ShadowCascade fit(const Camera& camera, const glm::vec3& dir, float nearDepth, float farDepth, int mapSize) {
  glm::vec3 corners[8];
  int k = 0;
  for (float d : {nearDepth, farDepth})
    for (float y : {0.f, 1.f})
      for (float x : {0.f, 1.f}) corners[k++] = camera.ViewportToWorldPoint({x, y, d});
  glm::vec3 centre(0);
  for (auto& c : corners) centre += c / 8.0f;
  float radius = 0;
  for (auto& c : corners) radius = std::max(radius, glm::length(c - centre));
  // Rounded up to sixteenths, so tiny float differences in the corners do not change the map's
  // scale: 10.01 becomes 10.0625.
  radius = std::ceil(radius * 16) / 16;

  // lookAt needs an up vector that is not parallel to the view direction, so a nearly vertical
  // light uses z.
  glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  glm::mat4 view = glm::lookAt(centre - dir * (radius + kCasterReach), centre, up);
  // Move the centre by whole texels in light space.
  float texel = 2 * radius / float(std::max(mapSize, 1));
  glm::vec4 origin = view * glm::vec4(centre, 1);
  glm::vec2 snapped = glm::floor(glm::vec2(origin) / texel) * texel;
  glm::vec2 shift = snapped - glm::vec2(origin);
  // The eye sits radius + kCasterReach before the centre, so this far plane just reaches the back
  // of the sphere.
  glm::mat4 projection = glm::ortho(-radius + shift.x, radius + shift.x, -radius + shift.y, radius + shift.y, 0.0f,
                                    2 * radius + kCasterReach);
  return {projection * view, farDepth};
}

}  // namespace

std::vector<ShadowCascade> ComputeShadowCascades(const Camera& camera, const glm::vec3& lightForward,
                                                 float shadowDistance, int cascades, int mapSize) {
  glm::vec3 dir = glm::normalize(lightForward);
  float nearDepth = camera.nearClipPlane;
  float farDepth = std::min(camera.farClipPlane, nearDepth + shadowDistance);
  if (cascades < 2) return {fit(camera, dir, nearDepth, farDepth, mapSize)};
  // With near 0.5 and far 60.5 the split is at 20.5.
  float split = nearDepth + (farDepth - nearDepth) / 3;
  return {fit(camera, dir, nearDepth, split, mapSize), fit(camera, dir, split, farDepth, mapSize)};
}
