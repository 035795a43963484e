// Frames of level 40 as the player sees it, rendered offscreen at a small phone's size: the
// game booted as `trioheap --screen hud --level 40` boots it (scene, materials, edge effect and
// the HUD over it), in each quality tier, while the heap drops (objects moving) and once it rests. On a machine without a GPU this is the software renderer;
// run with LP_NUM_THREADS=0 it draws on this thread, and the process's CPU time per frame is a
// figure other programs on the machine barely disturb.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GL.h"
#include "engine/render/gl/GLContext.h"
#include "engine/ui/UISystem.h"
#include "game/platform/DesktopActivity.h"
#include "game/platform/GameSettingManager.h"
#include "game/platform/Platform.h"
#include "game/platform/QualityManager.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameWiring.h"
#include "game/scene/ScreenCatalog.h"

namespace {

constexpr int kWidth = 399, kHeight = 711;
constexpr float kFrame = 1.f / 60;

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

double processCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

std::unique_ptr<GLContext>& context() {
  static std::unique_ptr<GLContext> c = [] {
    GLContext::Options o;
    o.width = kWidth;
    o.height = kHeight;
    return GLContext::Create(o);
  }();
  return c;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// state.range(0): the tier (0 Worst, 100 Low, 200 Medium, 300 High).
void BM_LevelFortyFrame(benchmark::State& state) {
  if (!context()) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  const char* data = "/tmp/trioheap-render-bench";
  std::filesystem::remove_all(data);  // a first run, as the screen entry expects
  Files::SetPersistentDataPath(data);
  std::vector<double> dropping, resting, cpu, dropCpu, restCpu;
  FrameStats last;
  for (auto _ : state) {
    Engine::Reset();
    QualityManager::Reset();
    QualityManager::Override(Quality(state.range(0)));
    QualityManager::SoftwareRenderer = context()->IsSoftwareRenderer();  // as the window sets it
    Screen::width = kWidth;
    Screen::height = kHeight;
    GameSettingManager::StyleOverride = true;
    Platform::SetActivity(std::make_shared<DesktopActivity>(DesktopActivity::Instant()));
    GameWiring::Wire();
    Platform::Instance();
    GameScene::OnBuilt = [] { ScreenCatalog::Open(*ScreenCatalog::Find("hud"), {.level = 40}); };
    GameScene::Register();
    Scene::Current().LoadScene(GameScene::kBoot);  // the boot applies the tier's render settings
    for (int i = 0; i < 60 * 60 && !ScreenCatalog::Settled(); ++i) Engine::Frame(kFrame);
    if (!ScreenCatalog::Settled()) {
      state.SkipWithError("level 40 did not open");
      break;
    }

    Renderer renderer;
    auto frame = [&](std::vector<double>& wall, std::vector<double>& used) {
      Engine::Frame(kFrame);
      auto t = Clock::now();
      double c = processCpuMs();
      renderer.SubmitUI(ui::CurrentDrawList());
      renderer.Render({kWidth, kHeight});
      gl::Finish();
      wall.push_back(msSince(t));
      used.push_back(processCpuMs() - c);
      cpu.push_back(renderer.stats().cpuMilliseconds);
    };
    for (int i = 0; i < 90; ++i) frame(dropping, dropCpu);  // thrown in and falling
    std::vector<double> settling, settlingCpu;
    for (int i = 0; i < 300; ++i) frame(settling, settlingCpu);
    for (int i = 0; i < 60; ++i) frame(resting, restCpu);
    last = renderer.stats();
  }
  state.counters["drop_median_ms"] = median(dropping);
  state.counters["rest_median_ms"] = median(resting);
  state.counters["drop_process_cpu_ms"] = median(dropCpu);
  state.counters["rest_process_cpu_ms"] = median(restCpu);
  state.counters["issue_median_ms"] = median(cpu);  // the renderer's own time issuing the frame
  state.counters["draw_calls"] = last.drawCalls;
  state.counters["shadow_calls"] = last.shadowDrawCalls;  // 0 while a still heap keeps its shadow map
  state.counters["ids_with_color"] = last.objectIdsWithColor;  // the edge lines' picture drawn with the colour
  state.counters["ui_kept"] = last.uiPictureKept;  // the HUD laid over from the last frame's picture
  state.counters["triangles"] = last.triangles;
  state.counters["ui_calls"] = last.uiDrawCalls;
  GameSettingManager::StyleOverride.reset();
  GameScene::OnBuilt = nullptr;
  Engine::Reset();
  Platform::SetActivity(nullptr);
  QualityManager::Reset();
}
BENCHMARK(BM_LevelFortyFrame)->ArgName("tier")->Arg(0)->Arg(100)->Arg(200)->Arg(300)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
