#pragma once
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

// A half-line from an origin along a unit direction.
struct Ray {
  glm::vec3 origin{0};
  glm::vec3 direction{0, 0, 1};
  Ray() = default;
  Ray(glm::vec3 o, glm::vec3 d) : origin(o), direction(glm::normalize(d)) {}
  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};
