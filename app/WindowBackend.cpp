/*
 * Drives the engine from an SDL window. Each pass of the loop drains pending SDL events into
 * Input, publishes the drawable size in Screen, advances the engine by one frame and swaps the
 * buffers. The picture is drawn by a callback on the engine's render hook, which also writes the
 * screenshot and decides whether this frame is the last. Pointer positions are scaled by the
 * Screen size set on the pass before, because events are read before the size is refreshed.
 */
#include "app/WindowBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GLContext.h"
#include "engine/ui/UISystem.h"
#include "game/platform/QualityManager.h"

namespace {

// Portrait 9:16, as tall as fits the display with some room for the desktop's bars.
GLContext::Options windowOptions(const WindowRun& run) {
  GLContext::Options o;
  o.visible = true;
  o.resizable = true;
  o.vsync = true;
  // Both sides must be positive to count; a lone width or height is ignored and the fitted size is
  // used.
  if (run.width > 0 && run.height > 0) {
    o.width = run.width;
    o.height = run.height;
    return o;
  }
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && std::strcmp(driver, "offscreen") == 0) return o;  // 720 × 1280, no display to fit
  // SDL counts subsystem inits, so the matching quit below leaves video running for anyone else
  // who started it.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
      // A usable height of 1080 gives 960 (8/9), then a width of 540 (9/16). The height never
      // drops below 320.
      int h = std::max(usable.h * 8 / 9, 320);
      o.height = h;
      o.width = h * 9 / 16;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  return o;
}

std::optional<KeyCode> keyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_UP: return KeyCode::Up;
    case SDLK_DOWN: return KeyCode::Down;
    case SDLK_F1: return KeyCode::F1;
    case SDLK_F12: return KeyCode::F12;
    default: return std::nullopt;
  }
}

// Translates SDL events into the engine's input and lifecycle calls.
class EventPump {
 public:
  explicit EventPump(SDL_Window* window) : window_(window) {}

  // False once the window was closed.
  bool Poll() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        // Returns at once, leaving later events in the queue unread.
        case SDL_QUIT: return false;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::SetFocus(true);
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Engine::SetFocus(false);
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          // SDL also reports touches as mouse events under this id; the finger cases handle them,
          // so letting both through would press twice.
          if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
          if (e.type == SDL_MOUSEBUTTONDOWN) Input::PointerDown(fromWindow(e.button.x, e.button.y));
          else Input::PointerUp(fromWindow(e.button.x, e.button.y));
          break;
        case SDL_MOUSEMOTION:
          if (e.motion.which != SDL_TOUCH_MOUSEID) Input::PointerMove(fromWindow(e.motion.x, e.motion.y));
          break;
        case SDL_FINGERDOWN:
          // Further fingers are ignored until the tracked one lifts, so each PointerUp here
          // matches its own PointerDown.
          if (touching_) break;
          touching_ = true;
          finger_ = e.tfinger.fingerId;
          Input::PointerDown(fromTouch(e.tfinger.x, e.tfinger.y));
          break;
        case SDL_FINGERMOTION:
          if (touching_ && finger_ == e.tfinger.fingerId) Input::PointerMove(fromTouch(e.tfinger.x, e.tfinger.y));
          break;
        case SDL_FINGERUP:
          if (!touching_ || finger_ != e.tfinger.fingerId) break;
          touching_ = false;
          Input::PointerUp(fromTouch(e.tfinger.x, e.tfinger.y));
          break;
        case SDL_KEYDOWN:
          // Repeats from a held key are dropped, so one press gives one KeyDown.
          if (auto k = keyOf(e.key.keysym.sym); k && !e.key.repeat) Input::KeyDown(*k);
          break;
        case SDL_KEYUP:
          if (auto k = keyOf(e.key.keysym.sym)) Input::KeyUp(*k);
          break;
        default: break;
      }
    }
    return true;
  }

 private:
  // Window coordinates (top-left origin, points) -> drawable pixels from the bottom-left.
  glm::vec2 fromWindow(int x, int y) const {
    // With a 360 × 640 window and a 720 × 1280 drawable, the point (90, 160) becomes (180, 960).
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    return {float(x) / w * Screen::width, float(h - y) / h * Screen::height};
  }
  // SDL gives touches as fractions of the window from the top left, so only y is flipped and no
  // window size is needed.
  glm::vec2 fromTouch(float x, float y) const { return {x * Screen::width, (1 - y) * Screen::height}; }

  SDL_Window* window_;
  bool touching_ = false;  // only the first finger is the pointer
  SDL_FingerID finger_ = 0;
};

}  // namespace

bool RunWindow(const WindowRun& run) {
  std::unique_ptr<GLContext> context = GLContext::Create(windowOptions(run));
  if (!context) return false;
  // Known only once a context exists, so it is passed on before the first scene loads. A late
  // value is still stored, with a warning.
  if (std::optional<int> videoMemory = context->VideoMemoryMegabytes()) {
    QualityManager::GraphicsMemoryMegabytes = *videoMemory;
    if (QualityManager::hasInit) Log::Warning("Quality: the tier was decided before the driver reported its video memory");
  }
  QualityManager::SoftwareRenderer = context->IsSoftwareRenderer();
  Renderer renderer;
  Scene::Current().LoadPendingScene();  // the first frame shows the first scene, never a black screen
  EventPump events(context->window());
  const bool fixedStep = !run.screenshot.empty();
  int frame = 0;
  bool shot = false, lastShown = false;

  // The callback captures locals by reference, so it has to be removed before this function
  // returns.
  int hook = Engine::hooks().render.Add([&] {
    glm::ivec2 size = context->drawableSize();
    renderer.SubmitUI(ui::CurrentDrawList());
    renderer.Render(size);
    // The counter rises only after the frame, so with 3 frames this holds at index 2. With -1 it
    // never matches, leaving the end to lastFrame or a quit.
    lastShown = frame == run.frames - 1 || (run.lastFrame && run.lastFrame());
    if (!run.screenshot.empty() && lastShown) {
      // Read before the loop swaps, since the back buffer's contents are undefined afterwards.
      shot = renderer.ReadScreen(size).SavePng(run.screenshot);
      if (shot) Log::Info("Screenshot written to " + run.screenshot);
    }
  });

  // Started after the scene has loaded, so loading time stays out of the first frame's step.
  Uint64 last = SDL_GetPerformanceCounter();
  while (run.frames < 0 || frame < run.frames) {
    if (!events.Poll() || Engine::QuitRequested()) break;
    glm::ivec2 size = context->drawableSize();
    Screen::width = size.x;
    Screen::height = size.y;
    Uint64 now = SDL_GetPerformanceCounter();
    float real = float(double(now - last) / double(SDL_GetPerformanceFrequency()));
    last = now;
    Engine::Frame(fixedStep ? 1.0f / 60.0f : real);
    context->Swap();
    if (frame == 0) Log::Info("First frame shown");
    Engine::hooks().presented.Invoke();
    if (frame == 0 && run.afterFirstFrame) run.afterFirstFrame();
    ++frame;
    // Checked after the swap, so the final picture still reaches the window and the presented hook
    // runs for it.
    if (lastShown) break;
  }
  Engine::hooks().render.Remove(hook);
  Engine::NotifyQuit();
  // Also reached when the window closes before the last frame; the run still returns true, so the
  // log is the only sign.
  if (!run.screenshot.empty() && !shot) Log::Error("No screenshot was written to " + run.screenshot);
  return true;
}
