#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/render/MeshData.h"

class ParticleSystem;

// World-space quads facing the camera, one per living particle, appended to the buffers.
void BuildParticleQuads(const ParticleSystem& system, const glm::vec3& cameraRight, const glm::vec3& cameraUp,
                        std::vector<MeshVertex>& vertices, std::vector<uint32_t>& indices);
