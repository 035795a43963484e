#pragma once
#include <cstdint>

// A picture the GPU renders into (a camera's target) and the UI can show by its id.
// This side only describes it; the renderer makes the GPU storage on first use and drops it
// again after Release() or when the object goes away.
class RenderTexture {
 public:
  // depthBits 0 or 24; antiAliasing the multisample count (1: none).
  RenderTexture(int width, int height, int depthBits = 24, int antiAliasing = 1);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  int depthBits() const { return depthBits_; }
  int antiAliasing() const { return antiAliasing_; }
  uint32_t id() const { return id_; }  // for UIDrawCommand::renderTextureId

  // Frees the GPU memory; the next render makes it again.
  void Release() { ++releaseCount_; }
  uint32_t releaseCount() const { return releaseCount_; }

  // The live render texture of this id, or none (the renderer drops storage of dead ones).
  static const RenderTexture* Find(uint32_t id);

 private:
  int width_, height_, depthBits_, antiAliasing_;
  uint32_t id_;
  uint32_t releaseCount_ = 0;
};
