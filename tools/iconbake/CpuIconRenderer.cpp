/*
 * Draws a model into a square picture on the CPU by posing a copy of its mesh in world space and
 * handing that to SoftRaster. Material colours are multiplied into the vertices first, so the
 * raster calls take only the mesh. An icon is drawn over black and over white and its transparency
 * worked out from the difference, while the in-play picture is a single opaque pass.
 */
#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "tools/iconbake/IconFinish.h"
#include "tools/iconbake/IconRenderer.h"
#include "tools/meshbake/SoftRaster.h"

namespace {

// The mesh in world space, each vertex tinted with its sub-mesh's material colour.
MeshData Posed(const ModelAsset& model, const glm::quat& rotation, const glm::vec3& position) {
  MeshData mesh = model.mesh;
  // Vertices that no sub-mesh with a valid slot reaches keep the first material's colour, or white
  // when there are no materials.
  std::vector<glm::vec4> tint(mesh.vertices.size(), model.materials.empty() ? glm::vec4(1) : model.materials[0].color);
  for (const SubMesh& sub : mesh.subMeshes) {
    if (sub.materialSlot < 0 || size_t(sub.materialSlot) >= model.materials.size()) continue;
    for (uint32_t i = sub.firstIndex; i < sub.firstIndex + sub.indexCount && i < mesh.indices.size(); ++i)
      tint[mesh.indices[i]] = model.materials[size_t(sub.materialSlot)].color;
  }
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    MeshVertex& v = mesh.vertices[i];
    v.position = rotation * v.position + position;
    v.color *= tint[i];
  }
  return mesh;
}

class CpuIconRenderer : public IconRenderer {
 public:
  const char* name() const override { return "CPU rasterizer"; }

  Image DrawIcon(const ModelAsset& model, const IconFraming& framing, int pixels) override {
    MeshData mesh = Posed(model, framing.rotation, framing.position);
    // The view is 2 * halfExtent units high, so 256 pixels and a halfExtent of 0.5 give 256 pixels
    // per unit.
    float pixelsPerUnit = float(pixels) / (2 * framing.halfExtent);
    auto over = [&](glm::vec4 background) {
      SoftRaster raster(pixels, pixels, background);
      raster.SetView(0, 0);
      raster.DrawMesh(mesh, pixels / 2, pixels / 2, pixelsPerUnit);
      return raster.image();
    };
    return AlphaFromTwoBackgrounds(over({0, 0, 0, 1}), over({1, 1, 1, 1}));
  }

  Image DrawInPlay(const ModelAsset& model, int pixels) override {
    glm::vec3 center = (model.mesh.boundsMin + model.mesh.boundsMax) * 0.5f;
    float radius = glm::length(model.mesh.boundsMax - model.mesh.boundsMin) * 0.5f + 1e-3f;
    glm::quat turn = glm::angleAxis(glm::radians(-32.0f), glm::vec3(0, 1, 0));
    // Posed rotates before it moves, so this offset brings the turned bounds centre to the origin.
    MeshData mesh = Posed(model, turn, -(turn * center));
    SoftRaster raster(pixels, pixels, {0.60f, 0.50f, 0.40f, 1});
    raster.SetView(50, 0);
    // The bounding radius takes 42% of the picture, its diameter 84%.
    raster.DrawMesh(mesh, pixels / 2, pixels / 2, float(pixels) * 0.42f / radius);
    return raster.image();
  }
};

}  // namespace

std::unique_ptr<IconRenderer> MakeCpuIconRenderer() { return std::make_unique<CpuIconRenderer>(); }
