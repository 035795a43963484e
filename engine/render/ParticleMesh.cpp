/*
 * Turns each particle into four vertices and two triangles, using the system's current position,
 * size and colour for it.
 */
#include "engine/render/ParticleMesh.h"

#include "engine/render/ParticleSystem.h"

void BuildParticleQuads(const ParticleSystem& system, const glm::vec3& right, const glm::vec3& up,
                        std::vector<MeshVertex>& vertices, std::vector<uint32_t>& indices) {
  // In left-handed axes, right +x and up +y give -z, back towards the camera.
  const glm::vec3 normal = glm::cross(up, right);
  for (const Particle& p : system.particles()) {
    glm::vec3 centre = system.WorldPosition(p);
    float half = system.SizeOf(p) * 0.5f;
    glm::vec4 color = system.ColorOf(p);
    // Indices count from what the buffer already holds, so several systems can share one.
    uint32_t base = uint32_t(vertices.size());
    const glm::vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const glm::vec2& c : corners)
      vertices.push_back({centre + (right * (c.x * 2 - 1) + up * (c.y * 2 - 1)) * half, normal, color, c});
    // Counter-clockwise as the camera sees it.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
}
