#pragma once
#include <glm/vec3.hpp>
#include <string>

// A 3-vector as it is stored in the level snapshot: three floats, x, y, z.
struct SerializableVector3 {
  float x = 0, y = 0, z = 0;

  SerializableVector3() = default;
  SerializableVector3(float rX, float rY, float rZ) : x(rX), y(rY), z(rZ) {}
  SerializableVector3(const glm::vec3& v) : x(v.x), y(v.y), z(v.z) {}
  operator glm::vec3() const { return {x, y, z}; }

  // "[x, y, z]"
  std::string ToString() const;

  bool operator==(const SerializableVector3&) const = default;
};
