#pragma once
#include <memory>

#include "engine/render/gl/GL.h"

// A framebuffer to draw into: an RGBA8 colour texture and a depth buffer. With multisampling it
// draws into multisampled renderbuffers and Resolve() copies the result into the texture.
// Without multisampling it can hold a second RGBA8 texture, the object-id picture, drawn by the
// same draw calls as the colour (fragment output 1) where DrawInto() lets them.
class GpuTarget {
 public:
  GpuTarget(int width, int height, int samples, bool depth, bool objectIds = false);
  // The window's own framebuffer (no texture to read back).
  static std::unique_ptr<GpuTarget> Window(int width, int height);
  ~GpuTarget();
  GpuTarget(const GpuTarget&) = delete;
  GpuTarget& operator=(const GpuTarget&) = delete;

  bool complete() const { return complete_; }
  bool isWindow() const { return window_; }
  int width() const { return width_; }
  int height() const { return height_; }
  int samples() const { return samples_; }
  void BindForDrawing() const;  // into the colour alone
  // Which of the bound target's pictures the next draw calls write.
  void DrawInto(bool color, bool objectIds) const;
  // Clears the object-id picture of the bound target to `value` (inside the scissor, if on).
  void ClearObjectIds(const float value[4]) const;
  bool hasObjectIds() const { return ids_ != 0; }
  GLuint objectIdsTexture() const { return ids_; }
  void Resolve() const;  // multisampled picture -> colour texture; nothing without multisampling
  GLuint colorTexture() const { return color_; }
  GLuint resolvedFramebuffer() const { return fbo_; }

 private:
  int width_, height_, samples_;
  GLuint fbo_ = 0, color_ = 0, depth_ = 0, ids_ = 0;
  GLuint msaaFbo_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
  bool complete_ = false;
  bool window_ = false;

  GpuTarget(int width, int height) : width_(width), height_(height), samples_(0), complete_(true), window_(true) {}
};
