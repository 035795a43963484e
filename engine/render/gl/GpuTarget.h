#pragma once
#include <memory>

#include "engine/render/gl/GL.h"

// A framebuffer to draw into: an RGBA8 colour texture and a depth buffer. With multisampling it
// draws into multisampled renderbuffers and Resolve() copies the result into the texture.
class GpuTarget {
 public:
  GpuTarget(int width, int height, int samples, bool depth);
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
  void BindForDrawing() const;
  void Resolve() const;  // multisampled picture -> colour texture; nothing without multisampling
  GLuint colorTexture() const { return color_; }
  GLuint resolvedFramebuffer() const { return fbo_; }

 private:
  int width_, height_, samples_;
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  GLuint msaaFbo_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
  bool complete_ = false;
  bool window_ = false;

  GpuTarget(int width, int height) : width_(width), height_(height), samples_(0), complete_(true), window_(true) {}
};
