#include "engine/render/gl/GpuTarget.h"

#include <algorithm>

#include "engine/core/Log.h"

GpuTarget::GpuTarget(int width, int height, int samples, bool depth)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), samples_(samples > 1 ? samples : 0) {
  GLint maxSamples = 0;
  gl::GetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  samples_ = std::min(samples_, int(maxSamples));

  gl::GenTextures(1, &color_);
  gl::BindTexture(GL_TEXTURE_2D, color_);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl::GenFramebuffers(1, &fbo_);
  gl::BindFramebuffer(GL_FRAMEBUFFER, fbo_);
  gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  if (depth && samples_ == 0) {
    gl::GenRenderbuffers(1, &depth_);
    gl::BindRenderbuffer(GL_RENDERBUFFER, depth_);
    gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, 0, GL_DEPTH_COMPONENT24, width_, height_);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  }
  complete_ = gl::CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

  if (samples_ > 0) {
    gl::GenFramebuffers(1, &msaaFbo_);
    gl::BindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
    gl::GenRenderbuffers(1, &msaaColor_);
    gl::BindRenderbuffer(GL_RENDERBUFFER, msaaColor_);
    gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width_, height_);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor_);
    if (depth) {
      gl::GenRenderbuffers(1, &msaaDepth_);
      gl::BindRenderbuffer(GL_RENDERBUFFER, msaaDepth_);
      gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, width_, height_);
      gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msaaDepth_);
    }
    complete_ = complete_ && gl::CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete_) Log::Error("Render target " + std::to_string(width_) + "x" + std::to_string(height_) + " is incomplete");
}

std::unique_ptr<GpuTarget> GpuTarget::Window(int width, int height) {
  return std::unique_ptr<GpuTarget>(new GpuTarget(std::max(width, 1), std::max(height, 1)));
}

GpuTarget::~GpuTarget() {
  if (window_) return;
  gl::DeleteFramebuffers(1, &fbo_);
  gl::DeleteTextures(1, &color_);
  if (depth_) gl::DeleteRenderbuffers(1, &depth_);
  if (msaaFbo_) gl::DeleteFramebuffers(1, &msaaFbo_);
  if (msaaColor_) gl::DeleteRenderbuffers(1, &msaaColor_);
  if (msaaDepth_) gl::DeleteRenderbuffers(1, &msaaDepth_);
}

void GpuTarget::BindForDrawing() const {
  gl::BindFramebuffer(GL_FRAMEBUFFER, samples_ > 0 ? msaaFbo_ : fbo_);
  gl::Viewport(0, 0, width_, height_);
}

void GpuTarget::Resolve() const {
  if (samples_ == 0) return;
  gl::BindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
  gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
  gl::BlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}
