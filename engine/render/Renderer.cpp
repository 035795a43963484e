/*
 * Passes a frame to the device and keeps what is needed to read the result back. SubmitUI must
 * come before Render, which empties the list once it is drawn. Render also records its size and
 * renderer, and CaptureScreen relies on both to read the default framebuffer.
 */
#include "engine/render/Renderer.h"

#include <chrono>

#include "engine/render/gl/DriverAllocations.h"
#include "engine/render/gl/GL.h"
#include "engine/render/gl/RendererDevice.h"

namespace {
const Renderer* g_lastDrawn = nullptr;
}

Renderer::Renderer() {
  DriverAllocations driver;
  device_ = std::make_unique<RendererDevice>();
}

Renderer::~Renderer() {
  // Without this, CaptureScreen would follow a pointer to a destroyed renderer.
  if (g_lastDrawn == this) g_lastDrawn = nullptr;
}

void Renderer::Render(glm::ivec2 screenSize) {
  auto start = std::chrono::steady_clock::now();
  {
    // The inner scope ends the leak-check pause as soon as the driver work is done.
    DriverAllocations driver;
    device_->Render(screenSize);
  }
  device_->ui.Clear();
  lastScreenSize_ = screenSize;
  g_lastDrawn = this;
  device_->stats.cpuMilliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Renderer::SubmitUI(const UIDrawList& list) { device_->ui = list; }

const FrameStats& Renderer::stats() const { return device_->stats; }

Image Renderer::ReadScreen(glm::ivec2 size) const {
  Image image(size.x, size.y);
  if (image.empty()) return image;
  gl::BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // No padding between rows, so the stride computed below holds.
  gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
  std::vector<uint8_t> rows(image.pixels.size());
  gl::ReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  size_t stride = size_t(size.x) * 4;
  // GL returns the bottom row first, so the copy flips the picture: with 3 rows, output row 0
  // takes row 2.
  for (int y = 0; y < size.y; ++y)
    std::copy_n(rows.data() + size_t(size.y - 1 - y) * stride, stride, image.pixels.data() + size_t(y) * stride);
  return image;
}

std::optional<Image> Renderer::CaptureScreen() {
  if (!g_lastDrawn || g_lastDrawn->lastScreenSize_.x <= 0 || g_lastDrawn->lastScreenSize_.y <= 0) return std::nullopt;
  return g_lastDrawn->ReadScreen(g_lastDrawn->lastScreenSize_);
}
