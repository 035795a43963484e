#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "engine/render/MeshData.h"

// Simple shapes built by code, centred on the origin, with one vertex colour.
namespace Primitives {

std::shared_ptr<MeshData> Box(const glm::vec3& size, const glm::vec4& color = glm::vec4(1));
// A box with rounded edges (bevel radius in world units), nicer to look at than sharp corners.
std::shared_ptr<MeshData> RoundedBox(const glm::vec3& size, float radius, const glm::vec4& color = glm::vec4(1),
                                     int segments = 3);
std::shared_ptr<MeshData> Sphere(float radius, const glm::vec4& color = glm::vec4(1), int segments = 24);
// Along local y, from -height/2 to +height/2.
std::shared_ptr<MeshData> Cylinder(float radius, float height, const glm::vec4& color = glm::vec4(1), int segments = 24);
std::shared_ptr<MeshData> Cone(float radius, float height, const glm::vec4& color = glm::vec4(1), int segments = 24);
std::shared_ptr<MeshData> Capsule(float radius, float height, const glm::vec4& color = glm::vec4(1), int segments = 20);
// Ring in the xz plane.
std::shared_ptr<MeshData> Torus(float radius, float tube, const glm::vec4& color = glm::vec4(1), int segments = 28);
// A flat square in the xz plane facing up (+y).
std::shared_ptr<MeshData> Plane(float width, float depth, const glm::vec4& color = glm::vec4(1));

}  // namespace Primitives
