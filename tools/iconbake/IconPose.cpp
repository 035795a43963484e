/*
 * Works out how a model is turned and where it stands to fill the icon. PoseFromShowcase makes a
 * rotation and zoom from table text, and FrameModel measures the mesh under that rotation to
 * centre and size the view.
 */
#include "tools/iconbake/IconPose.h"

#include <algorithm>
#include <cstdio>
#include <glm/trigonometric.hpp>
#include <limits>

namespace {

constexpr float kTurnDegrees = -32;  // shows the front and the right side
constexpr float kTiltDegrees = -24;  // tips the top towards the camera
constexpr float kMargin = 1.12f;     // room for the outline and the soft edge

glm::quat ThreeQuarter(const glm::quat& model) {
  glm::quat tilt = glm::angleAxis(glm::radians(kTiltDegrees), glm::vec3(1, 0, 0));
  return tilt * model;
}

// Euler degrees applied z, then x, then y, as transforms do.
glm::quat FromEuler(glm::vec3 d) {
  return glm::angleAxis(glm::radians(d.y), glm::vec3(0, 1, 0)) * glm::angleAxis(glm::radians(d.x), glm::vec3(1, 0, 0)) *
         glm::angleAxis(glm::radians(d.z), glm::vec3(0, 0, 1));
}

}  // namespace

IconPose PoseFromShowcase(const std::string& rotation, const std::string& scalePercent) {
  IconPose pose;
  glm::vec3 euler{0};
  // Text that does not give three numbers and an all-zero rotation both select the default turn.
  // The tilt is added in either case.
  bool set = std::sscanf(rotation.c_str(), "%f#%f#%f", &euler.x, &euler.y, &euler.z) == 3 && euler != glm::vec3(0);
  glm::quat turn = glm::angleAxis(glm::radians(kTurnDegrees), glm::vec3(0, 1, 0));
  pose.rotation = ThreeQuarter(set ? FromEuler(euler) : turn);
  float percent = 100;
  if (std::sscanf(scalePercent.c_str(), "%f", &percent) == 1 && percent > 0) pose.zoom = percent / 100;
  return pose;
}

IconFraming FrameModel(const MeshData& mesh, const IconPose& pose) {
  glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (const MeshVertex& v : mesh.vertices) {
    glm::vec3 p = pose.rotation * v.position;
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  IconFraming f;
  f.rotation = pose.rotation;
  // Without vertices lo and hi still hold their extreme start values, so the default framing is
  // returned.
  if (mesh.vertices.empty()) return f;
  glm::vec3 center = (lo + hi) * 0.5f;
  f.position = -center;
  // The larger of width and height decides: 2 by 1 units at zoom 1 gives 1.12, and zoom 2 halves
  // that to 0.56. The 1e-3 floor keeps the view from having no size.
  f.halfExtent = std::max({hi.x - lo.x, hi.y - lo.y, 1e-3f}) * 0.5f * kMargin / pose.zoom;
  return f;
}
