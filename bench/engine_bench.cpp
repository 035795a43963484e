// Per-frame cost of the engine loop with many objects, tweens and routines.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"

namespace {

class Spinner : public Component {
 public:
  // At a deltaTime of 1/60 this adds 1.5 to the angle, so each update does a small piece of real
  // work.
  void Update() override { angle += Time::deltaTime * 90.f; }
  float angle = 0;
};

// Empty on purpose of use: it only gives the routines a component to be started on.
class Host : public Component {};

// Never finishes: each resume adds one and suspends again, so the count of live routines holds
// steady. The pointer must stay valid for as long as the routine can be resumed.
Routine Forever(int* ticks) {
  for (;;) {
    ++*ticks;
    co_await NextFrame();
  }
}

void BM_ObjectsWithUpdate(benchmark::State& state) {
  Engine::Reset();
  for (int i = 0; i < state.range(0); ++i) GameObject::Create("o")->AddComponent<Spinner>();
  // One frame outside the timed loop, so work done only on the objects' first frame stays out of
  // the figure.
  Engine::Frame(1.f / 60);
  for (auto _ : state) Engine::Frame(1.f / 60);
  state.SetLabel("objects with an update each, per frame");
  Engine::Reset();
}
BENCHMARK(BM_ObjectsWithUpdate)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_RunningTweens(benchmark::State& state) {
  Engine::Reset();
  for (int i = 0; i < state.range(0); ++i) {
    GameObject* o = GameObject::Create("t");
    // Endless loops keep the load constant; a single 1 s move would be over after about 60 frames,
    // leaving later iterations little to measure.
    Tweens::LocalMove(o->transform(), {1, 2, 3}, 1.f).SetLoops(-1, LoopType::Yoyo);
  }
  Engine::Frame(1.f / 60);
  for (auto _ : state) Engine::Frame(1.f / 60);
  state.SetLabel("looping move tweens, per frame");
  Engine::Reset();
}
BENCHMARK(BM_RunningTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_LiveRoutines(benchmark::State& state) {
  Engine::Reset();
  int ticks = 0;
  Host* host = GameObject::Create("host")->AddComponent<Host>();
  for (int i = 0; i < state.range(0); ++i) host->StartCoroutine(Forever(&ticks));
  for (auto _ : state) Engine::Frame(1.f / 60);
  benchmark::DoNotOptimize(ticks);
  state.SetLabel("routines resumed every frame, per frame");
  // The routines hold a pointer to the local ticks, so the reset comes while it is still in scope.
  Engine::Reset();
}
BENCHMARK(BM_LiveRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
