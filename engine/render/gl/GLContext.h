#pragma once
#include <SDL2/SDL_video.h>

#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

// An SDL window with an OpenGL 3.3 core context made current and its entry points loaded.
// Hidden windows serve offscreen rendering (tests, benchmarks); with SDL_VIDEODRIVER=offscreen
// no display is needed at all.
class GLContext {
 public:
  struct Options {
    std::string title = "Trio Heap";
    int width = 720;
    int height = 1280;
    bool visible = false;
    bool resizable = false;
    bool vsync = false;
  };

  // None (and a log line) when no window or context can be made.
  static std::unique_ptr<GLContext> Create(const Options& options);
  ~GLContext();
  GLContext(const GLContext&) = delete;
  GLContext& operator=(const GLContext&) = delete;

  SDL_Window* window() const { return window_; }
  glm::ivec2 drawableSize() const;
  // The video memory the driver reports, in MB; none where it reports none (Mesa, most ES).
  std::optional<int> VideoMemoryMegabytes() const;
  // The driver's name of the renderer (GL_RENDERER), and whether it draws on the CPU (Mesa's
  // llvmpipe, softpipe or swrast, as on a machine without a GPU).
  std::string RendererName() const;
  bool IsSoftwareRenderer() const { return IsSoftwareRendererName(RendererName()); }
  static bool IsSoftwareRendererName(const std::string& renderer);
  void Swap();

 private:
  GLContext() = default;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool presentsNothing_ = false;  // SDL's offscreen driver
};
