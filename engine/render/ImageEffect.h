#pragma once

class Material;

// Where an image effect draws: Blit runs the camera's picture through a material into the
// effect's destination. Its shader reads "_MainTex", the picture, and, when the camera renders
// one (kDepthTextureDepthIds), "_CameraDepthIdsTexture": per pixel the number of the object seen
// there in its first two bytes (0 where nothing is; the top bit marks scenery, see MeshRenderer)
// and its view depth over the far plane in the last two, both little-endian. "uFar" is the far
// plane, "uViewExtent" half the view's width and height at view depth d (xy + zw * d) and
// "uViewToWorld" the camera's view-to-world matrix, so a pixel's world point can be found
// again. An effect that draws nothing leaves the picture unchanged.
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
