// A level of 300 objects (100 kinds) played by the bot headless, in either play style, as a
// player gets it: the cost of creating the level, how long the dropped heap takes to come to
// rest, and each frame while the bot picks (whole frame, physics, the game's own share, bodies
// simulated), then during a shake. The bot's own look at the field (reach checks on every
// object to choose one) is timed apart: the player_ figures leave it out, as a player's finger
// costs the game nothing. Also at 150 objects; a level holds each kind three times and
// the catalogue allows about a hundred kinds, so physics_bench shows the growth beyond 300.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/bot/LevelBot.h"
#include "game/field/ItemBase.h"
#include "game/field/ItemManager.h"
#include "game/field/SceneController.h"
#include "game/flow/GameManager.h"
#include "game/platform/GameSettingManager.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameWiring.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.f / 60;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// Time spent in the physics step of the current frame. Its two hooks live as long as the
// process and stand on either side of the physics world's own, which is added on first use.
struct PhysicsClock {
  Clock::time_point start;
  double ms = 0;
};
PhysicsClock& physicsClock() {
  static PhysicsClock& clock = [] () -> PhysicsClock& {
    static PhysicsClock c;
    Engine::hooks().physicsStep.Add([](float) { c.start = Clock::now(); });
    PhysicsWorld::Get();  // its step hook now comes between the two
    Engine::hooks().physicsStep.Add([](float) { c.ms += msSince(c.start); });
    return c;
  }();
  return clock;
}

int awakeBodies() {
  PhysicsWorld* world = PhysicsWorld::Existing();
  return world ? world->CountAwake() : 0;
}

size_t shownObjects() {
  ItemManager* items = ItemManager::Instance();
  if (!items) return 0;
  return size_t(std::count_if(items->EnableList.begin(), items->EnableList.end(),
                              [](const ItemBase* item) { return item->gameObject().activeInHierarchy(); }));
}

struct Frames {
  std::vector<double> total, physics, awake, bot, player;
  void Run(int count, const LevelBot* levelBot) {
    for (int i = 0; i < count && !(levelBot && levelBot->result.finished); ++i) {
      physicsClock().ms = 0;
      auto t = Clock::now();
      Engine::Frame(kFrame);
      total.push_back(msSince(t));
      bot.push_back(levelBot ? levelBot->lookMs : 0);
      player.push_back(total.back() - bot.back());
      physics.push_back(physicsClock().ms);
      awake.push_back(awakeBodies());
    }
  }
  static double Mean(const std::vector<double>& v) {
    return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
  }
  static double P99(const std::vector<double>& v) {
    if (v.empty()) return 0;
    std::vector<double> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    return sorted[sorted.size() * 99 / 100];
  }
};

// state.range(0): 1 tap style, 0 drag style; range(1): objects on the field.
void BM_LevelPlayedByBot(benchmark::State& state) {
  Files::SetPersistentDataPath("/tmp/trioheap-bench");
  physicsClock();
  int objects = int(state.range(1));
  for (auto _ : state) {
    Engine::Reset();
    GameSettingManager::StyleOverride = state.range(0) == 1;
    GameWiring::Wire();
    GameScene::BuildGameScene();
    GameSettingManager::Instance()->TestTypeNum = objects / 3;
    Engine::Frame(kFrame);
    SceneController::Instance()->ChangeScreen();

    // The heap thrown in and left alone: how long until every body rests.
    auto t = Clock::now();
    GameManager::Instance()->CreateLevel(150, false);
    double createMs = msSince(t);
    // "The drop" ends when the last object is released onto the field: every object at once
    // in the tap style, the end of the pour from the ball in the drag style.
    double restSeconds = -1, lastReleaseSeconds = 0;
    size_t shown = 0;
    for (int i = 0; i < 60 * 10 && restSeconds < 0; ++i) {
      Engine::Frame(kFrame);
      if (size_t now = shownObjects(); now > shown) {
        shown = now;
        lastReleaseSeconds = double(i + 1) * kFrame;
      }
      if (shown > 0 && awakeBodies() == 0) restSeconds = double(i + 1) * kFrame;
    }

    // The same level again, from the pool, played by the bot.
    auto* bot = GameObject::Create("Bot")->AddComponent<LevelBot>();
    Engine::Frame(kFrame);
    t = Clock::now();
    ItemManager::Instance()->ClearItems();
    GameManager::Instance()->CreateLevel(150, true);
    double againMs = msSince(t);
    for (int i = 0; i < 900 && !bot->result.finished && bot->result.moves == 0; ++i) Engine::Frame(kFrame);
    int onField = int(ItemManager::Instance()->EnableList.size());
    Frames play, shake;
    play.Run(1200, bot);
    if (!bot->result.finished && ItemManager::Instance()) {
      ItemManager::Instance()->UseShakeTool();
      shake.Run(120, bot);
    }

    state.counters["create_ms"] = createMs;
    state.counters["create_again_ms"] = againMs;
    state.counters["rest_s"] = restSeconds;  // from the level's creation; -1: not within 10 s
    state.counters["released_s"] = lastReleaseSeconds;  // the last object let go, from the creation
    state.counters["rest_after_drop_s"] = restSeconds < 0 ? -1 : restSeconds - lastReleaseSeconds;
    state.counters["frame_mean_ms"] = Frames::Mean(play.total);
    state.counters["frame_p99_ms"] = Frames::P99(play.total);
    state.counters["physics_mean_ms"] = Frames::Mean(play.physics);
    state.counters["game_mean_ms"] = Frames::Mean(play.total) - Frames::Mean(play.physics);
    state.counters["awake_mean"] = Frames::Mean(play.awake);
    state.counters["bot_mean_ms"] = Frames::Mean(play.bot);
    state.counters["player_frame_mean_ms"] = Frames::Mean(play.player);
    state.counters["player_frame_p99_ms"] = Frames::P99(play.player);
    state.counters["player_game_mean_ms"] = Frames::Mean(play.player) - Frames::Mean(play.physics);
    state.counters["objects"] = onField;
    state.counters["frame_us_per_object"] = 1000 * Frames::Mean(play.total) / std::max(onField, 1);
    state.counters["shake_mean_ms"] = Frames::Mean(shake.total);
    state.counters["shake_p99_ms"] = Frames::P99(shake.total);
    state.counters["shake_player_p99_ms"] = Frames::P99(shake.player);
    state.counters["shake_physics_ms"] = Frames::Mean(shake.physics);
    state.counters["shake_awake"] = Frames::Mean(shake.awake);
    state.counters["moves"] = bot->result.moves;
  }
  GameSettingManager::StyleOverride.reset();
  Engine::Reset();
}
BENCHMARK(BM_LevelPlayedByBot)
    ->ArgNames({"tap", "objects"})
    ->Args({1, 300})
    ->Args({0, 300})
    ->Args({1, 150})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
