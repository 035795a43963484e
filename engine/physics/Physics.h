#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"

// Queries and settings of the current physics world.
namespace Physics {

constexpr uint32_t kDefaultRaycastLayers = ~Layers::Bit(Layers::IgnoreRaycast);
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The nearest collider on the ray within maxDistance whose object's layer is in layerMask.
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
             uint32_t layerMask = kDefaultRaycastLayers);
// Every such collider, nearest first, once each.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                   uint32_t layerMask = kDefaultRaycastLayers);

// Whether bodies on two layers pass through each other (all pairs collide at first).
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);

glm::vec3 gravity();
void SetGravity(const glm::vec3& gravity);

}  // namespace Physics
