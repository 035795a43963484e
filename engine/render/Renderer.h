#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <optional>

#include "engine/render/FrameStats.h"
#include "engine/render/Image.h"
#include "engine/render/UIDrawList.h"

class RendererDevice;

// Draws the frame with OpenGL: every enabled camera in depth order (shadow map, depth-and-identity
// picture when asked, opaque objects with outlines, particles, then the camera's image effects),
// then the UI list over the screen. Needs a current GL context (see GLContext).
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws into the default framebuffer of this size.
  void Render(glm::ivec2 screenSize);
  // The UI of the next frame only; the list is copied.
  void SubmitUI(const UIDrawList& list);
  const FrameStats& stats() const;
  // The default framebuffer as it is now, rows from the top.
  Image ReadScreen(glm::ivec2 screenSize) const;
  // The screen as the renderer that drew last left it; none before a frame or without one.
  static std::optional<Image> CaptureScreen();

 private:
  std::unique_ptr<RendererDevice> device_;
  glm::ivec2 lastScreenSize_{0};
};
