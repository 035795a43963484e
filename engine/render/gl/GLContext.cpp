/*
 * Brings up SDL video, a window and an OpenGL context as one owned object, and answers a few
 * questions about the driver behind it. Create fills the object step by step and returns null at
 * the first step that fails, leaving the destructor to release whatever exists by then. The driver
 * queries read from the context current on the calling thread, so they need a Create that
 * succeeded.
 */
#include "engine/render/gl/GLContext.h"

#include <algorithm>
#include <cctype>

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/render/gl/DriverAllocations.h"
#include "engine/render/gl/GL.h"

std::unique_ptr<GLContext> GLContext::Create(const Options& options) {
  DriverAllocations driver;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("Window: no video: ") + SDL_GetError());
    return nullptr;
  }
  // From here on every early return runs the destructor, which skips null handles and gives back
  // the video subsystem. The failed init above returns before there is anything to give back.
  std::unique_ptr<GLContext> c(new GLContext);
  // SDL reads these attributes while creating the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  c->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.width, options.height, flags);
  if (!c->window_) {
    Log::Error(std::string("Window: cannot create a window: ") + SDL_GetError());
    return nullptr;
  }
  c->context_ = SDL_GL_CreateContext(c->window_);
  if (!c->context_) {
    Log::Error(std::string("Window: no OpenGL 3.3 core context: ") + SDL_GetError());
    return nullptr;
  }
  if (!gl::Load()) return nullptr;
  // The swap interval belongs to the current context, so it can only be set once one exists.
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  const char* video = SDL_GetCurrentVideoDriver();
  c->presentsNothing_ = video && std::string(video) == "offscreen";
  Log::Info(std::string("GL: ") + reinterpret_cast<const char*>(gl::GetString(GL_VERSION)) + " on " +
            reinterpret_cast<const char*>(gl::GetString(GL_RENDERER)));
  return c;
}

GLContext::~GLContext() {
  // The context goes before its window, and the subsystem they both rest on goes last.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 GLContext::drawableSize() const {
  int w = 0, h = 0;
  // The size is in pixels: on a high-DPI display a window 720 units wide can be 1440 pixels wide.
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

namespace {

bool hasExtension(const char* name) {
  // A core profile lists extensions one by one instead of in a single string. Whole names are
  // compared, so a longer name that contains this one does not match.
  GLint count = 0;
  gl::GetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i)
    if (auto ext = reinterpret_cast<const char*>(gl::GetStringi(GL_EXTENSIONS, GLuint(i))); ext && std::string(ext) == name)
      return true;
  return false;
}

}  // namespace

std::optional<int> GLContext::VideoMemoryMegabytes() const {
  constexpr GLenum kDedicatedVideoMemoryNvx = 0x9047;  // GL_NVX_gpu_memory_info, in kB
  if (!hasExtension("GL_NVX_gpu_memory_info")) return std::nullopt;
  GLint kilobytes = 0;
  gl::GetIntegerv(kDedicatedVideoMemoryNvx, &kilobytes);
  // Takes away an error the query may have raised, so that a later check does not find it.
  gl::GetError();
  if (kilobytes <= 0) return std::nullopt;
  return kilobytes / 1024;
}

std::string GLContext::RendererName() const {
  const auto* name = reinterpret_cast<const char*>(gl::GetString(GL_RENDERER));
  return name ? name : "";
}

bool GLContext::IsSoftwareRendererName(const std::string& renderer) {
  std::string lower = renderer;
  // The unsigned char parameter matters: std::tolower is undefined for the negative values a plain
  // char can hold.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader"})
    if (lower.find(cpu) != std::string::npos) return true;
  return false;
}

void GLContext::Swap() {
  SDL_GL_SwapWindow(window_);
  // Without a display nothing presents the frame, so nothing waits for it: a software
  // renderer would queue hundreds of frames and then stall for seconds drawing them all.
  if (presentsNothing_) gl::Finish();
}
