#pragma once

class Material;

// Where an image effect draws: Blit runs the camera's picture through a material (its shader
// reads "_MainTex", the picture, and "_CameraDepthNormalsTexture" when the camera renders one)
// into the effect's destination. An effect that draws nothing leaves the picture unchanged.
class ImageEffectContext {
 public:
  virtual ~ImageEffectContext() = default;
  virtual void Blit(const Material& material) = 0;
};

// A full-screen pass run after a camera has drawn the scene (added with Camera::AddImageEffect).
class ImageEffect {
 public:
  virtual ~ImageEffect() = default;
  virtual void OnRenderImage(ImageEffectContext& context) = 0;
};
