// A 300-object level played by the bot headless: the cost of creating it, and of each frame
// once the heap has dropped (whole frame, and the game's own share beside physics).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "game/bot/LevelBot.h"
#include "game/scene/GameWiring.h"
#include "game/flow/GameManager.h"
#include "game/field/ItemManager.h"
#include "game/field/SceneController.h"
#include "game/platform/GameSettingManager.h"
#include "game/scene/GameScene.h"

namespace {

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

void BM_HundredKindLevel(benchmark::State& state) {
  Files::SetPersistentDataPath("/tmp/trioheap-bench");
  for (auto _ : state) {
    Engine::Reset();
    GameSettingManager::StyleOverride = state.range(0) == 1;
    GameWiring::Wire();
    Clock::time_point physicsStart;
    double physicsMs = 0;
    Engine::hooks().physicsStep.Add([&](float) { physicsStart = Clock::now(); });
    GameScene::BuildGameScene();
    Engine::hooks().physicsStep.Add([&](float) { physicsMs += msSince(physicsStart); });
    GameSettingManager::Instance()->TestTypeNum = 100;  // 300 objects
    auto* bot = GameObject::Create("Bot")->AddComponent<LevelBot>();
    Engine::Frame(1.f / 60);
    SceneController::Instance()->ChangeScreen();

    auto t = Clock::now();
    GameManager::Instance()->CreateLevel(150, false);
    double createMs = msSince(t);
    for (int i = 0; i < 900 && !bot->result.finished && bot->result.moves == 0; ++i) Engine::Frame(1.f / 60);

    std::vector<double> frames, game;
    for (int i = 0; i < 1200 && !bot->result.finished; ++i) {
      physicsMs = 0;
      t = Clock::now();
      Engine::Frame(1.f / 60);
      double ms = msSince(t);
      frames.push_back(ms);
      game.push_back(ms - physicsMs);
    }
    GameManager::Instance()->CreateLevel(150, true);  // again, from the pool
    t = Clock::now();
    ItemManager::Instance()->ClearItems();
    GameManager::Instance()->CreateLevel(150, true);
    double pooledMs = msSince(t);

    std::sort(frames.begin(), frames.end());
    double mean = 0, gameMean = 0;
    for (double f : frames) mean += f;
    for (double g : game) gameMean += g;
    state.counters["create_ms"] = createMs;
    state.counters["create_again_ms"] = pooledMs;
    state.counters["frame_mean_ms"] = mean / double(std::max<size_t>(frames.size(), 1));
    state.counters["frame_p99_ms"] = frames.empty() ? 0 : frames[frames.size() * 99 / 100];
    state.counters["game_mean_ms"] = gameMean / double(std::max<size_t>(game.size(), 1));
    state.counters["objects"] = double(ItemManager::Instance()->EnableList.size());
  }
  GameSettingManager::StyleOverride.reset();
  Engine::Reset();
}
BENCHMARK(BM_HundredKindLevel)->Arg(1)->Arg(0)->ArgName("tap")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
