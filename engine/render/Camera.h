#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ray.h"

class ImageEffect;
class RenderTexture;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// Extra pictures a camera renders for its image effects. The depth-and-identity picture holds,
// per pixel, which renderer is seen there and how far away it is (see ImageEffect.h).
enum DepthTextureMode : int { kDepthTextureNone = 0, kDepthTextureDepth = 1, kDepthTextureDepthIds = 2 };

// A view into the scene: orthographic or perspective, rendering the layers of its culling mask
// into the screen or a render texture. Screen points are pixels from the bottom-left corner of
// the camera's target with z the distance in front of the camera; viewport points are 0..1 over
// the camera's rectangle. The conversions are plain math and work without a GPU.
class Camera : public Cloneable<Camera> {
 public:
  bool orthographic = false;
  float orthographicSize = 5;  // half the view height in world units
  float fieldOfView = 60;      // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1};
  uint32_t cullingMask = Layers::kEverything;
  float depth = 0;                 // cameras draw in increasing depth
  glm::vec4 rect{0, 0, 1, 1};      // x, y, width, height as fractions of the target
  std::shared_ptr<RenderTexture> targetTexture;
  int depthTextureMode = kDepthTextureNone;

  // The camera drawn into the screen by default: the first enabled one tagged "MainCamera",
  // else the first enabled camera; none without cameras.
  static Camera* main();
  static const std::vector<Camera*>& allCameras();

  // Target size in pixels (the render texture's, or the screen's) and the camera's part of it.
  glm::ivec2 targetSize() const;
  glm::vec4 pixelRect() const;
  float aspect() const;
  void SetAspect(float aspect) { aspectOverride_ = aspect; }
  void ResetAspect() { aspectOverride_ = 0; }

  // Right-handed view (looking down -z, as GL expects) and projection.
  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 projectionMatrix() const;
  glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
  glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
  Ray ViewportPointToRay(const glm::vec3& viewport) const;
  Ray ScreenPointToRay(const glm::vec3& screen) const;

  // Full-screen effects run in order after the camera has drawn the scene.
  void AddImageEffect(ImageEffect* effect);
  void RemoveImageEffect(ImageEffect* effect);
  const std::vector<ImageEffect*>& imageEffects() const { return effects_; }

  void OnEnable() override;
  void OnDisable() override;
  // A copy's effects add themselves when they are enabled.
  void OnCloned(const CloneMap&) override { effects_.clear(); }

 private:
  // The world points on the near and far planes under a viewport point.
  void nearFar(const glm::vec3& viewport, glm::vec3& nearPoint, glm::vec3& farPoint) const;
  float aspectOverride_ = 0;
  std::vector<ImageEffect*> effects_;
};
