/*
 * Builds and switches between framebuffers for drawing, reading back and showing on the window.
 * Without multisampling one framebuffer serves for both drawing and reading; with it, drawing goes
 * to a second one and Resolve has to run before the colour texture shows the result. The window
 * variant owns no GL objects and uses framebuffer 0.
 */
#include "engine/render/gl/GpuTarget.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace {

GLuint newTexture(int width, int height, GLint filter) {
  GLuint t = 0;
  gl::GenTextures(1, &t);
  gl::BindTexture(GL_TEXTURE_2D, t);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter expects mipmaps, and a texture without them would be incomplete,
  // so the filter is set explicitly.
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return t;
}

}  // namespace

GpuTarget::GpuTarget(int width, int height, int samples, bool depth, bool objectIds)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), samples_(samples > 1 ? samples : 0) {
  // The driver's limit caps the request: 8 samples where it allows 4 become 4. One sample or fewer
  // has already become 0, which means no multisampling throughout the class.
  GLint maxSamples = 0;
  gl::GetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  samples_ = std::min(samples_, int(maxSamples));

  color_ = newTexture(width_, height_, GL_LINEAR);
  gl::GenFramebuffers(1, &fbo_);
  gl::BindFramebuffer(GL_FRAMEBUFFER, fbo_);
  gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  // With multisampling a request for object ids is dropped, and hasObjectIds() tells the caller
  // so.
  if (objectIds && samples_ == 0) {
    ids_ = newTexture(width_, height_, GL_NEAREST);  // identities are never blended
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, ids_, 0);
  }
  if (depth && samples_ == 0) {
    gl::GenRenderbuffers(1, &depth_);
    gl::BindRenderbuffer(GL_RENDERBUFFER, depth_);
    // Zero samples make ordinary storage, matching the single-sampled colour texture.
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
  if (ids_) gl::DeleteTextures(1, &ids_);
  if (depth_) gl::DeleteRenderbuffers(1, &depth_);
  if (msaaFbo_) gl::DeleteFramebuffers(1, &msaaFbo_);
  if (msaaColor_) gl::DeleteRenderbuffers(1, &msaaColor_);
  if (msaaDepth_) gl::DeleteRenderbuffers(1, &msaaDepth_);
}

void GpuTarget::BindForDrawing() const {
  gl::BindFramebuffer(GL_FRAMEBUFFER, samples_ > 0 ? msaaFbo_ : fbo_);
  gl::Viewport(0, 0, width_, height_);
  if (ids_) DrawInto(true, false);
}

void GpuTarget::DrawInto(bool color, bool objectIds) const {
  if (window_) return;
  // Entry i says where fragment output i goes, and GL_NONE discards it. This acts on the bound
  // framebuffer, so BindForDrawing comes first.
  GLenum buffers[2] = {color ? GLenum(GL_COLOR_ATTACHMENT0) : GLenum(GL_NONE),
                       objectIds && ids_ ? GLenum(GL_COLOR_ATTACHMENT1) : GLenum(GL_NONE)};
  gl::DrawBuffers(ids_ ? 2 : 1, buffers);
}

void GpuTarget::ClearObjectIds(const float value[4]) const {
  if (!ids_) return;
  // ClearBufferfv counts draw buffers, not attachments, so output 1 must be switched on before it
  // can be cleared. Both outputs stay on afterwards.
  DrawInto(true, true);
  gl::ClearBufferfv(GL_COLOR, 1, value);
}

void GpuTarget::Resolve() const {
  if (samples_ == 0) return;
  gl::BindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
  gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
  // A multisampled blit needs equal rectangles. Framebuffer 0 is bound afterwards, so more drawing
  // into this target needs BindForDrawing again.
  gl::BlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}
