#pragma once
#include <glm/mat4x4.hpp>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <unordered_map>

#include "engine/render/DrawCollection.h"
#include "engine/render/FrameStats.h"
#include "engine/render/UIDrawList.h"
#include "engine/render/gl/BatchDrawer.h"
#include "engine/render/gl/GpuTarget.h"
#include "engine/render/gl/ShaderCache.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/render/gl/UIDrawer.h"
#include "engine/render/gl/UILayer.h"

class Camera;
class Light;
class Material;
struct Image;

// The GL side of the Renderer: caches, targets and the passes of a frame.
class RendererDevice {
 public:
  RendererDevice();
  ~RendererDevice();

  void Render(glm::ivec2 screenSize);
  // Runs `source` through the material's shader into `destination` (a full-screen pass).
  void Blit(const Material& material, GLuint source, const GpuTarget& destination);

  UIDrawList ui;
  FrameStats stats;

 private:
  struct Shadows {
    bool on = false;
    glm::mat4 matrix[2]{glm::mat4(1), glm::mat4(1)};
    float split = 0;
  };

  void prepareScreen(glm::ivec2 screen, const std::vector<Camera*>& cameras);
  glm::vec4 viewportOf(const Camera& camera) const;  // where the camera draws in its target
  DetailView detailOf(const Camera& camera) const;
  std::set<std::string> variantOf(const Material& material, const Shadows& shadows, bool objectIds = false) const;
  void renderCamera(Camera& camera, bool lastOnScreen);
  GpuTarget* targetOf(const Camera& camera);
  GLuint renderTextureColor(uint32_t id) const;
  void dropDeadRenderTextures();
  Shadows shadowPass(const Camera& camera, const DrawCollection& scene);
  void depthIdsPass(const Camera& camera, const DrawCollection& scene);
  // The surfaces of `scene` that `keep` picks, into the bound target's object-id picture.
  void drawObjectIds(const Camera& camera, const DrawCollection& scene, const std::function<bool(size_t)>& keep,
                     bool secondOutput);
  // With `ids` the opaque surfaces also write the target's object-id picture; the indices of
  // items whose shader cannot are added to `idsLeft`.
  void drawBatches(const Camera& camera, const DrawCollection& scene, const std::vector<DrawBatch>& batches,
                   const Shadows& shadows, bool transparent, const GpuTarget* ids = nullptr,
                   std::vector<bool>* idsLeft = nullptr);
  void drawParticles(const Camera& camera);
  // With `present` the result goes to the window instead of back into the target.
  void runImageEffects(Camera& camera, GpuTarget& target, bool present);
  void applyMaterial(ShaderProgram& program, const Material& material, int firstUnit);
  void setCamera(ShaderProgram& program, const Camera& camera);
  void ensureShadowMap(int size, int tiles);
  void drawUI(glm::ivec2 screen);

  ShaderCache shaders_;
  TextureCache textures_;
  BatchDrawer drawer_;
  UIDrawer uiDrawer_;
  UILayer uiLayer_;
  GpuMesh particles_;
  std::unique_ptr<GpuTarget> screen_;  // the screen cameras' picture, or the window itself
  int screenSamples_ = 0;
  glm::ivec2 screenSize_{1}, picture_{1};
  std::unique_ptr<GpuTarget> window_;
  bool presented_ = false;  // the screen's picture is in the window already
  float effectFar_ = 1000;  // of the camera whose effects run
  struct TextureTarget {
    std::unique_ptr<GpuTarget> target;
    uint32_t releaseCount = 0;
  };
  std::unordered_map<uint32_t, TextureTarget> textureTargets_;
  std::unique_ptr<GpuTarget> depthIds_, effectA_, effectB_;
  GLuint depthIdsTexture_ = 0;  // colour of depthIds_ while a camera's effects run
  Material depthIdsMaterial_{"Hidden/DepthIds"};  // instanced, so each mesh is one call
  glm::vec4 effectViewExtent_{0};
  glm::mat4 effectViewToWorld_{1};
  GLuint shadowMap_ = 0, shadowFbo_ = 0;
  int shadowSize_ = 0, shadowTiles_ = 0;
  // What the shadow map holds: each caster's geometry and pose, then each cascade's matrix.
  struct ShadowCaster {
    const MeshData* mesh;
    uint64_t version;
    uint32_t firstIndex, indexCount;
    glm::mat4 model;
    bool operator==(const ShadowCaster&) const = default;
  };
  std::vector<ShadowCaster> shadowCasters_;
  std::vector<glm::mat4> shadowMatrices_;
  GLuint emptyVao_ = 0;
  std::shared_ptr<Image> particleDot_;
  std::shared_ptr<Material> particleMaterial_;
  std::vector<MeshVertex> particleVertices_;
  std::vector<uint32_t> particleIndices_;
};
