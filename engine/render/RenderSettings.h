#pragma once
#include <glm/vec2.hpp>

enum class ShadowQuality { Off, Low, Medium };
enum class TextureResolution { Full, Half };
enum class Lighting { PerPixel, PerVertex };

// Rendering quality, set once at start-up from the device's quality tier.
struct RenderSettings {
  int antiAliasing = 4;  // multisample count for the 3D picture; 0 or 1 is off
  ShadowQuality shadows = ShadowQuality::Medium;
  int shadowCascades = 2;  // 0 (one map) or 2
  bool softShadows = true;  // four shadow-map taps a pixel instead of one
  TextureResolution textureResolution = TextureResolution::Full;  // Half drops the top mip level
  bool anisotropicFiltering = true;
  Lighting lighting = Lighting::PerPixel;
  // The 3D picture of the screen's cameras is drawn at this fraction of the screen's size and
  // stretched over it; the UI is always drawn at full size.
  float renderScale = 1;
  // Meshes are drawn in a coarser form whose surface moves by at most this many pixels of the
  // picture (MeshLod); 0 draws every mesh in full.
  float meshErrorPixels = 0;
  // The object-id picture of an image effect is written by the colour pass's own draw calls where
  // the target allows (no multisampling), instead of drawing the scene a second time.
  bool objectIdsWithColor = true;
  // A UI list equal to the last frame's is laid over the screen from the picture kept of it.
  bool keepUIPicture = true;

  static RenderSettings& Current();
  int shadowMapSize() const { return shadows == ShadowQuality::Medium ? 2048 : shadows == ShadowQuality::Low ? 512 : 0; }
  glm::ivec2 pictureSize(glm::ivec2 screen) const;
};
