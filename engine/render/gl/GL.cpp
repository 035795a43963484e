/*
 * Defines the GL function pointers and fills them through SDL. They are null until Load runs with
 * a context current.
 */
#include "engine/render/gl/GL.h"

#include <SDL2/SDL_video.h>

#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace gl {

#define TRIO_GL_DEFINE(type, name) type name = nullptr;
TRIO_GL_FUNCTIONS(TRIO_GL_DEFINE)
#undef TRIO_GL_DEFINE

namespace {
bool loaded = false;
}

bool Load() {
  bool ok = true;
// Does not stop at a gap, so one run logs all the entry points that could not be found.
#define TRIO_GL_LOAD(type, name)                                              \
  name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));            \
  if (!name) {                                                                 \
    Log::Error("GL: missing entry point gl" #name);                            \
    ok = false;                                                                \
  }
  TRIO_GL_FUNCTIONS(TRIO_GL_LOAD)
#undef TRIO_GL_LOAD
  loaded = ok;
  return ok;
}

bool Loaded() { return loaded; }

bool HasExtension(const char* name) {
  // Without a complete load the pointers used below may be null.
  if (!loaded) return false;
  GLint count = 0;
  GetIntegerv(GL_NUM_EXTENSIONS, &count);
  // Core profiles list extensions one by one; comparing whole names avoids matching a mere prefix.
  for (GLint i = 0; i < count; ++i) {
    auto* ext = reinterpret_cast<const char*>(GetStringi(GL_EXTENSIONS, GLuint(i)));
    if (ext && std::strcmp(ext, name) == 0) return true;
  }
  return false;
}

}  // namespace gl
