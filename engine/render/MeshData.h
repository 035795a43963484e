#pragma once
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

// Geometry on the CPU side, as built by code or read from a baked model file.
// The renderer uploads it; physics reads the collider description beside it.
struct MeshVertex {
  glm::vec3 position{0};
  glm::vec3 normal{0, 1, 0};
  glm::vec4 color{1};  // linear RGBA, multiplied with the material colour
  glm::vec2 uv{0};
};

struct SubMesh {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  int materialSlot = 0;  // index into the renderer's material array
};

struct MeshData {
  std::string name;
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  // triangles, counter-clockwise seen from outside (left-handed axes: see Transform)
  std::vector<SubMesh> subMeshes;  // empty: one sub-mesh over all indices, slot 0
  glm::vec3 boundsMin{0}, boundsMax{0};
  uint64_t version = 1;  // bumped when the geometry changes so uploads can refresh

  void RecalculateBounds();
};

// A collider made of simple parts, in the model's local space.
struct ColliderPart {
  enum class Kind { Box, Sphere, Capsule, Cylinder, Cone, Hull };
  Kind kind = Kind::Box;
  glm::vec3 center{0};
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 size{1};  // box: full extents; sphere: x = radius; capsule/cylinder/cone: x = radius, y = height (along local y)
  std::vector<glm::vec3> points;  // hull points (at most 32)
};

struct ColliderData {
  std::vector<ColliderPart> parts;
};
