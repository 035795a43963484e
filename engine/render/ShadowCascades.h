#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

class Camera;

// The light's view-projection for each slice of the camera's view that the shadow map covers.
struct ShadowCascade {
  glm::mat4 viewProjection{1};
  float farDepth = 0;  // distance in front of the camera where this slice ends
};

// One slice, or two with the near one a third of the way out; each slice is fitted in a sphere
// (so it does not change size as the camera turns) snapped to whole texels (so it does not shimmer).
std::vector<ShadowCascade> ComputeShadowCascades(const Camera& camera, const glm::vec3& lightForward,
                                                 float shadowDistance, int cascades, int mapSize);
