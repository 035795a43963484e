#pragma once

enum class ShadowQuality { Off, Low, Medium };
enum class TextureResolution { Full, Half };

// Rendering quality, set once at start-up from the device's quality tier.
struct RenderSettings {
  int antiAliasing = 4;  // multisample count for the 3D picture; 0 or 1 is off
  ShadowQuality shadows = ShadowQuality::Medium;
  int shadowCascades = 2;  // 0 (one map) or 2
  TextureResolution textureResolution = TextureResolution::Full;  // Half drops the top mip level
  bool anisotropicFiltering = true;

  static RenderSettings& Current();
  int shadowMapSize() const { return shadows == ShadowQuality::Medium ? 2048 : shadows == ShadowQuality::Low ? 1024 : 0; }
};
