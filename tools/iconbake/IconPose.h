#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/render/MeshData.h"

// How a kind sits in front of the icon camera: a rotation of the model and a zoom (1 fills
// the frame up to the margin). The camera looks along +z with +y up.
struct IconPose {
  glm::quat rotation{1, 0, 0, 0};
  float zoom = 1;
};

// The pose from the kind's showcase rotation and scale ("x#y#z" degrees, percent); a turned
// three-quarter view from a little above when no showcase rotation is set.
IconPose PoseFromShowcase(const std::string& rotation, const std::string& scalePercent);

// Where the posed model must stand so it fills a square orthographic view centred on the
// origin: the object's position, and half the view height in world units.
struct IconFraming {
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 position{0};
  float halfExtent = 1;
};
IconFraming FrameModel(const MeshData& mesh, const IconPose& pose);
