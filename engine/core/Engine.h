#pragma once
#include <functional>

#include "engine/core/Event.h"

// The frame loop shared by both backends:
// input -> fixed steps (fixed updates, physics, fixed-update routines) -> starts -> updates ->
// routines -> tweens -> late updates -> end-of-frame routines -> render -> destroys and scene loads
// -> frame end (stored preferences are committed).
// Queued messages (native callbacks) are delivered at the start of a frame, never inside a call.
namespace Engine {

struct Hooks {
  Event<float> physicsStep;  // one fixed step of the given length
  Event<> beforeUpdate;      // after input and physics, before the updates
  Event<> afterLateUpdate;   // layout of UI, cameras following their targets
  Event<> render;
  Event<> frameEnd;          // the frame is over: what it changed can be committed
  Event<> presented;         // a window showed the frame (after the buffer swap)
  Event<> reset;             // Engine::Reset: modules drop their state
};
Hooks& hooks();

// Runs one frame that lasted the given real seconds.
void Frame(float realDeltaSeconds);

// Delivers a function at the start of the next frame.
void Post(std::function<void()> message);

// Focus and quit notifications from the platform.
void SetFocus(bool hasFocus);
void SetPaused(bool paused);
void RequestQuit();
bool QuitRequested();
bool IsQuitting();
void NotifyQuit();  // once, before the process ends

// A fresh world: destroys every object, clears routines, tweens, input, resources cache and time.
void Reset();

}  // namespace Engine

// Drives the loop at a fixed frame time without a window; tests and bots use it.
class HeadlessLoop {
 public:
  explicit HeadlessLoop(float frameSeconds = 1.0f / 60.0f) : frame_(frameSeconds) {}
  void Step(int frames = 1);
  void RunSeconds(float seconds);
  // Steps until the condition holds; false when maxSeconds passed first.
  bool RunUntil(const std::function<bool()>& condition, float maxSeconds);
  float frameSeconds() const { return frame_; }

 private:
  float frame_;
};
