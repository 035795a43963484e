/*
 * Runs one frame of the game in a fixed order and holds the loop's state: queued messages,
 * leftover fixed-step time and the quit flags. Frame() updates the clocks first, so all later
 * stages see the same times. Other modules join in through hooks(), and HeadlessLoop calls Frame()
 * with a constant delta. The state has no lock, Post() included.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Resources.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"

namespace Engine {
namespace {

struct LoopState {
  std::vector<std::function<void()>> messages;
  float fixedAccumulator = 0;
  bool quitRequested = false;
  bool quitting = false;
};

LoopState& loop() {
  static LoopState s;
  return s;
}

// Takes the queue away before running it, so a message that posts another can't disturb the loop,
// and the new one waits for the next frame.
void deliverMessages() {
  auto messages = std::move(loop().messages);
  loop().messages.clear();
  for (auto& m : messages) m();
}

// Spends the frame's scaled time in fixed steps and carries the rest over: with steps of 0.02, a
// frame of 0.05 runs two and leaves 0.01.
void fixedSteps(Scene& scene) {
  LoopState& s = loop();
  s.fixedAccumulator += Time::deltaTime;
  int guard = 0;
  // The small tolerance keeps float rounding from delaying a step that is due.
  while (s.fixedAccumulator >= Time::fixedDeltaTime - 1e-6f && guard++ < 20) {
    s.fixedAccumulator -= Time::fixedDeltaTime;
    Time::fixedTime += Time::fixedDeltaTime;
    Time::inFixedTimeStep = true;
    scene.RunFixedUpdate();
    hooks().physicsStep.Invoke(Time::fixedDeltaTime);
    Time::inFixedTimeStep = false;
    RoutineScheduler::Get().ResumeFixedUpdate();
  }
  // After 20 steps the remaining time is dropped, so one slow frame doesn't burden the next ones
  // with catching up.
  if (guard >= 20) s.fixedAccumulator = 0;
}

}  // namespace

Hooks& hooks() {
  static Hooks h;
  return h;
}

void Frame(float realDelta) {
  Scene& scene = Scene::Current();
  realDelta = std::max(0.f, realDelta);
  ++Time::frameCount;
  // Game time is capped after a long stall, while realtimeSinceStartup below counts the full
  // delta.
  Time::unscaledDeltaTime = std::min(realDelta, Time::maximumDeltaTime);
  Time::deltaTime = Time::unscaledDeltaTime * Time::timeScale;
  Time::unscaledTime += Time::unscaledDeltaTime;
  Time::time += Time::deltaTime;
  Time::realtimeSinceStartup += realDelta;

  deliverMessages();
  Input::BeginFrame();
  scene.RunStarts();
  fixedSteps(scene);
  hooks().beforeUpdate.Invoke();
  // Runs again for components that the fixed steps or the beforeUpdate hook added, so they start
  // before their first update.
  scene.RunStarts();
  scene.RunUpdate();
  RoutineScheduler::Get().ResumeFrame();
  Tweens::Update(Time::deltaTime, Time::unscaledDeltaTime);
  scene.RunLateUpdate();
  hooks().afterLateUpdate.Invoke();
  RoutineScheduler::Get().ResumeEndOfFrame();
  hooks().render.Invoke();
  scene.EndOfFrame();
  hooks().frameEnd.Invoke();
}

void Post(std::function<void()> message) { loop().messages.push_back(std::move(message)); }

void SetFocus(bool hasFocus) { Scene::Current().SendApplicationFocus(hasFocus); }
void SetPaused(bool paused) { Scene::Current().SendApplicationPause(paused); }
// Only raises a flag; Frame() doesn't act on it, so whoever drives the loop must poll
// QuitRequested().
void RequestQuit() { loop().quitRequested = true; }
bool QuitRequested() { return loop().quitRequested; }
bool IsQuitting() { return loop().quitting; }

void NotifyQuit() {
  if (loop().quitting) return;
  // Set before the notification, so a handler that calls back here doesn't send it twice.
  loop().quitting = true;
  Scene::Current().SendApplicationQuit();
}

// The reset hook runs while objects still exist. Routines and tweens are cleared on both sides of
// DestroyAll(), the second time for those started during destruction. Messages still queued are
// discarded with the loop state, but handlers on hooks() stay registered.
void Reset() {
  hooks().reset.Invoke();
  Tweens::KillAll();
  Tweens::Update(0, 0);
  RoutineScheduler::Get().Clear();
  Scene::Current().DestroyAll();
  RoutineScheduler::Get().Clear();
  Tweens::KillAll();
  Tweens::Update(0, 0);
  Resources::UnloadAll();
  Input::Reset();
  Time::Reset();
  loop() = LoopState{};
}

}  // namespace Engine

void HeadlessLoop::Step(int frames) {
  for (int i = 0; i < frames; ++i) Engine::Frame(frame_);
}

// Rounds to the nearest whole frame and runs at least one: 0.5 seconds at 1/60 is 30 frames.
void HeadlessLoop::RunSeconds(float seconds) {
  int frames = int(seconds / frame_ + 0.5f);
  Step(std::max(frames, 1));
}

// The condition is tested before the first frame, so it can succeed without stepping, and once
// more after the last frame before time runs out.
bool HeadlessLoop::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
  float t = 0;
  while (!condition()) {
    if (t >= maxSeconds) return false;
    Engine::Frame(frame_);
    t += frame_;
  }
  return true;
}
