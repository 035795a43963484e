// The heap of a big level: 300 objects of 100 of the game's kinds (their baked hulls, at their
// play scale) dropped in waves of 60 onto a walled field of 7 × 14, then picked from the top
// once a second as a player does; also 150, 450 and 600 objects, to show how the cost grows. Measured through the engine's physics and, on the very same
// shapes and poses, through Bullet alone: once as it comes (an island sleeps as a whole, boxes
// of turned local bounds) and once with the engine's resting world and tight boxes, so the
// engine's own share shows. BM_StepCost steps one recorded heap a fixed number of times in
// each of the three and gives the least thread CPU time over interleaved repetitions; under
// callgrind only those steps are counted (bench/step-instructions gives the table).
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

#include "engine/assets/ModelAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CompoundCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"
#include "engine/physics/TightCompoundShape.h"
#include "game/data/DataManager.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

namespace {

constexpr int kKinds = 100;
constexpr int kWaveFrames = 15;  // a wave of 60 every 0.25 s
constexpr int kPickFrames = 60;  // a pick a second
constexpr int kPicks = 12;
constexpr float kDt = 1 / 60.f;
constexpr int kItemLayer = 9;

struct Kind {
  std::shared_ptr<const ColliderData> collider;
  float scale = 1;
};

// The first kinds of the item table that have a model, as the field scales them.
const std::vector<Kind>& kinds() {
  static std::vector<Kind> list = [] {
    DataManager::InitData();
    std::vector<Kind> out;
    for (const ItemData& item : *DataManager::GetItemDataList()) {
      if (int(out.size()) == kKinds) break;
      const ModelAsset* model = Resources::Load<ModelAsset>("Models/Items/" + item.ResName);
      if (!model || model->collider.parts.empty()) continue;
      out.push_back({std::make_shared<const ColliderData>(model->collider), float(item.ScaleRatio) / 100.f});
    }
    return out;
  }();
  return list;
}

struct Drop {
  const Kind* kind;
  glm::vec3 position;
  glm::quat rotation;
};

std::vector<Drop> plan(uint32_t seed, int objects) {
  Random::InitState(seed);
  std::vector<Drop> drops;
  const auto& k = kinds();
  for (int i = 0; i < objects && !k.empty(); ++i) {
    int slot = i % 60;  // a 6 × 10 grid of drop points
    glm::vec3 p(-2.9f + float(slot % 6) * 1.16f, 4, -6.3f + float(slot / 6) * 1.4f);
    p += Random::insideUnitSphere() * 0.3f;
    glm::vec3 euler(Random::Range(0.f, 360.f), Random::Range(0.f, 360.f), Random::Range(0.f, 360.f));
    // Normalised as a Transform stores it, so every run starts from the very same poses.
    drops.push_back({&k[size_t(i % int(k.size()))], p, glm::normalize(EulerToQuat(euler))});
  }
  return drops;
}

struct Walls {
  glm::vec3 center, size;
};
const Walls kField[] = {{{0, -0.5f, 0}, {9, 1, 16}},  {{-4, 1.5f, 0}, {1, 3, 16}}, {{4, 1.5f, 0}, {1, 3, 16}},
                        {{0, 1.5f, -7.5f}, {9, 3, 1}}, {{0, 1.5f, 7.5f}, {9, 3, 1}}};

// One way of running the heap.
struct Sim {
  std::function<void(const Drop&)> drop;
  std::function<void()> step;
  std::function<int()> awake;
  std::function<void()> pickTop;  // removes the highest object, as a pick does
};

std::vector<GameObject*> g_objects;
struct Figures {
  std::vector<double> dropMs, restMs, pickMs;
  double awakeDuringPicks = 0;
  float secondsToRest = -1;  // after the last wave; -1: not within 20 s
};

Figures run(Sim& sim, const std::vector<Drop>& drops) {
  using Clock = std::chrono::steady_clock;
  Figures f;
  auto timedStep = [&](std::vector<double>& into) {
    auto t0 = Clock::now();
    sim.step();
    into.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
  };
  int waves = (int(drops.size()) + 59) / 60;
  int frame = 0;
  for (; frame < waves * kWaveFrames; ++frame) {
    if (frame % kWaveFrames == 0)
      for (int i = frame / kWaveFrames * 60; i < (frame / kWaveFrames + 1) * 60 && i < int(drops.size()); ++i)
        sim.drop(drops[size_t(i)]);
    timedStep(f.dropMs);
  }
  int lastDrop = (waves - 1) * kWaveFrames;
  while (sim.awake() > 0 && frame < lastDrop + 60 * 20) {
    timedStep(f.dropMs);
    ++frame;
  }
  if (sim.awake() == 0) f.secondsToRest = float(frame - lastDrop) * kDt;
  for (int i = 0; i < 120; ++i) timedStep(f.restMs);
  long awake = 0;
  for (int i = 0; i < kPicks * kPickFrames; ++i) {
    if (i % kPickFrames == 0) sim.pickTop();
    timedStep(f.pickMs);
    awake += sim.awake();
  }
  f.awakeDuringPicks = double(awake) / double(kPicks * kPickFrames);
  return f;
}

// --- through the engine ---------------------------------------------------------------

void dropObject(const Drop& d) {
  GameObject* o = GameObject::Create("item");
  o->SetLayer(kItemLayer);
  o->transform().SetPositionAndRotation(d.position, d.rotation);
  o->transform().SetLocalScale(d.kind->scale);
  o->AddComponent<CompoundCollider>()->SetData(d.kind->collider);
  o->AddComponent<Rigidbody>();
  g_objects.push_back(o);
}

void pickTopObject() {
  auto top = std::max_element(g_objects.begin(), g_objects.end(), [](GameObject* a, GameObject* b) {
    return a->transform().position().y < b->transform().position().y;
  });
  if (top == g_objects.end()) return;
  GameObject::DestroyImmediate(*top);
  g_objects.erase(top);
}

Sim engineSim() {
  Engine::Reset();
  g_objects.clear();
  for (const Walls& w : kField) {
    GameObject* o = GameObject::Create("wall");
    o->transform().SetPosition(w.center);
    o->AddComponent<BoxCollider>()->SetSize(w.size);
  }
  return {dropObject, [] { PhysicsWorld::Get().Step(kDt); }, [] { return PhysicsWorld::Get().CountAwake(); },
          pickTopObject};
}

// --- Bullet alone ------------------------------------------------------------------------

// `resting`: the engine's world and tight shapes, tuned as the engine tunes them; otherwise
// Bullet's own world and shapes with island sleeping at the thresholds a heap needs there.
class RawWorld {
 public:
  explicit RawWorld(bool resting) : resting_(resting) {
    if (resting) {
      auto* w = new RestingWorld(&dispatcher_, &broadphase_, &solver_, &config_);
      w->restDelay = PhysicsWorld::kRestDelay;
      w->wakeSpeed = PhysicsWorld::kWakeSpeed;
      w->wakeGrace = PhysicsWorld::kWakeGrace;
      w->settleSpin = PhysicsWorld::kSettleSpin;
      world_.reset(w);
    } else {
      world_ = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher_, &broadphase_, &solver_, &config_);
    }
    world_->setGravity(btVector3(0, -9.81f, 0));
    world_->setForceUpdateAllAabbs(false);
    gDeactivationTime = resting ? PhysicsWorld::kRestDelay : 0.4f;
    for (const Walls& w : kField) {
      shapes_.push_back(std::make_unique<btBoxShape>(ToBt(w.size * 0.5f)));
      add(0, shapes_.back().get(), btTransform(btQuaternion::getIdentity(), ToBt(w.center)));
    }
  }
  ~RawWorld() {
    for (auto& b : bodies_)
      if (b->isInWorld()) world_->removeRigidBody(b.get());
  }

  void drop(const Drop& d) {
    std::vector<std::pair<btTransform, btCollisionShape*>> placed;
    glm::vec3 scale(d.kind->scale);
    for (const ColliderPart& part : d.kind->collider->parts) {
      auto shape = resting_ ? MakeShape(part, scale) : plainShape(part, scale);
      if (!shape) continue;
      btTransform local = PlacesItself(part) ? btTransform::getIdentity() : ToBt(part.center * scale, part.rotation);
      placed.push_back({local, shape.get()});
      shapes_.push_back(std::move(shape));
    }
    btCollisionShape* root = placed.front().second;
    if (placed.size() > 1) {
      std::unique_ptr<btCompoundShape> compound;
      if (resting_)
        compound = std::make_unique<TightCompoundShape>(false, int(placed.size()));
      else
        compound = std::make_unique<btCompoundShape>(false, int(placed.size()));
      for (auto& [pose, shape] : placed) compound->addChildShape(pose, shape);
      root = compound.get();
      shapes_.push_back(std::move(compound));
    }
    items_.push_back(add(1, root, ToBt(d.position, d.rotation)));
  }

  void step() { world_->stepSimulation(kDt, 0); }
  btDiscreteDynamicsWorld& world() { return *world_; }
  const std::vector<btRigidBody*>& items() const { return items_; }

  int awake() const {
    int n = 0;
    for (btRigidBody* b : items_) n += b->isActive();
    return n;
  }

  void pickTop() {
    auto top = std::max_element(items_.begin(), items_.end(), [](btRigidBody* a, btRigidBody* b) {
      return a->getWorldTransform().getOrigin().y() < b->getWorldTransform().getOrigin().y();
    });
    if (top == items_.end()) return;
    if (resting_) {
      static_cast<RestingWorld&>(*world_).WakeAround(**top);
    } else {  // what lay on it must not float: wake what touches it
      for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
        if (m->getBody0() == *top) const_cast<btCollisionObject*>(m->getBody1())->activate();
        if (m->getBody1() == *top) const_cast<btCollisionObject*>(m->getBody0())->activate();
      }
    }
    world_->removeRigidBody(*top);
    items_.erase(top);
  }

 private:
  static std::unique_ptr<btCollisionShape> plainShape(const ColliderPart& part, const glm::vec3& scale) {
    if (part.kind != ColliderPart::Kind::Hull) return MakeShape(part, scale);
    auto hull = std::make_unique<btConvexHullShape>();
    for (const glm::vec3& p : ReduceHullPoints(part.points))
      hull->addPoint(ToBt(scale * (part.center + part.rotation * p)), false);
    hull->recalcLocalAabb();
    return hull;
  }

  btRigidBody* add(float mass, btCollisionShape* shape, const btTransform& pose) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    bodies_.push_back(std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape, inertia)));
    btRigidBody* b = bodies_.back().get();
    b->setWorldTransform(pose);
    b->setFriction(PhysicsWorld::kFriction);
    if (mass > 0) {
      b->setDamping(0, 1 - std::pow(1 + 0.05f * kDt, -1 / kDt));
      b->setRollingFriction(PhysicsWorld::kRollingFriction);
      b->setSpinningFriction(PhysicsWorld::kRollingFriction);
      if (resting_)
        b->setSleepingThresholds(PhysicsWorld::kLinearRest, PhysicsWorld::kAngularRest);
      else
        b->setSleepingThresholds(1.6f, 2.5f);
      btVector3 c;
      btScalar r;
      shape->getBoundingSphere(c, r);
      b->setCcdMotionThreshold(r * 0.5f);
      b->setCcdSweptSphereRadius(r * 0.4f);
    }
    world_->addRigidBody(b, mass > 0 ? 1 << kItemLayer : 1, -1);
    return b;
  }

  bool resting_;
  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  std::vector<btRigidBody*> items_;
};

Sim rawSim(RawWorld& w) {
  return {[&w](const Drop& d) { w.drop(d); }, [&w] { w.step(); }, [&w] { return w.awake(); }, [&w] { w.pickTop(); }};
}

double mean(const std::vector<double>& v) { return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / double(v.size()); }
double p99(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[size_t(double(v.size()) * 0.99)];
}

struct Totals {
  Figures all;
  float restSum = 0, restMax = 0;
  bool neverRested = false;
  double awakeSum = 0;
  void add(const Figures& f) {
    all.dropMs.insert(all.dropMs.end(), f.dropMs.begin(), f.dropMs.end());
    all.restMs.insert(all.restMs.end(), f.restMs.begin(), f.restMs.end());
    all.pickMs.insert(all.pickMs.end(), f.pickMs.begin(), f.pickMs.end());
    restSum += f.secondsToRest;
    restMax = std::max(restMax, f.secondsToRest);
    neverRested |= f.secondsToRest < 0;
    awakeSum += f.awakeDuringPicks;
  }
  void report(benchmark::State& state, const std::string& prefix, int rounds) const {
    state.counters[prefix + "rest_s_max"] = neverRested ? -1 : restMax;  // after the last wave; -1: not within 20 s
    state.counters[prefix + "rest_s_mean"] = restSum / float(rounds);
    state.counters[prefix + "drop_mean_ms"] = mean(all.dropMs);
    state.counters[prefix + "drop_p99_ms"] = p99(all.dropMs);
    state.counters[prefix + "rested_mean_ms"] = mean(all.restMs);
    state.counters[prefix + "pick_mean_ms"] = mean(all.pickMs);
    state.counters[prefix + "pick_p99_ms"] = p99(all.pickMs);
    state.counters[prefix + "pick_awake"] = awakeSum / rounds;
  }
};

// state.range(0): objects dropped.
void BM_HeapDropRestAndPick(benchmark::State& state) {
  if (kinds().empty()) {
    state.SkipWithError("no item models (build the assets first)");
    return;
  }
  Totals engine, raw, plain;
  constexpr int kRounds = 3;
  int objects = int(state.range(0));
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {     // interleaved, so all see the same machine
      auto drops = plan(2024 + uint32_t(round), objects);  // a heap is chaotic: several drops, not one
      Sim e = engineSim();
      engine.add(run(e, drops));
      auto resting = std::make_unique<RawWorld>(true);
      Sim r = rawSim(*resting);
      raw.add(run(r, drops));
      resting.reset();
      auto bullet = std::make_unique<RawWorld>(false);
      Sim b = rawSim(*bullet);
      plain.add(run(b, drops));
    }
  }
  Engine::Reset();
  engine.report(state, "", kRounds);
  raw.report(state, "raw_", kRounds);
  plain.report(state, "bullet_", kRounds);
  state.counters["ratio_drop"] = mean(engine.all.dropMs) / mean(raw.all.dropMs);
  state.counters["ratio_pick"] = mean(engine.all.pickMs) / mean(raw.all.pickMs);
  state.counters["pick_us_per_object"] = 1000 * mean(engine.all.pickMs) / objects;
  state.counters["bullet_pick_us_per_object"] = 1000 * mean(plain.all.pickMs) / objects;
}
BENCHMARK(BM_HeapDropRestAndPick)->ArgName("objects")->Arg(300)->Arg(150)->Arg(450)->Arg(600)->Iterations(1)->Unit(benchmark::kMillisecond);

// --- one recorded heap, stepped by each ---------------------------------------------------

// The 300-object heap of the first drop above, where it came to rest.
const std::vector<Drop>& restedHeap() {
  static std::vector<Drop> heap = [] {
    auto drops = plan(2024, 300);
    Sim e = engineSim();
    for (int wave = 0; wave * 60 < int(drops.size()); ++wave) {
      for (int i = wave * 60; i < (wave + 1) * 60 && i < int(drops.size()); ++i) e.drop(drops[size_t(i)]);
      for (int f = 0; f < kWaveFrames; ++f) e.step();
    }
    for (int f = 0; f < 600 && e.awake() > 0; ++f) e.step();
    std::vector<Drop> rested;
    for (size_t i = 0; i < g_objects.size(); ++i)
      rested.push_back({drops[i].kind, g_objects[i]->transform().position(), g_objects[i]->transform().rotation()});
    Engine::Reset();
    return rested;
  }();
  return heap;
}

enum class Stepper { Engine, BulletAlone, PlainBullet };
enum class Phase { Rested, Awake };

// The heap placed into one stepper, made ready for the measured steps: rested (every body at
// rest or asleep as that stepper lets it) or awake (every body simulated: the engine's rest
// held off, Bullet's sleeping switched off).
class HeapRun {
 public:
  HeapRun(Stepper stepper, Phase phase) : stepper_(stepper) {
    const auto& heap = restedHeap();
    if (stepper == Stepper::Engine) {
      sim_ = engineSim();
      for (const Drop& d : heap) sim_.drop(d);
    } else {
      raw_ = std::make_unique<RawWorld>(stepper == Stepper::BulletAlone);
      sim_ = rawSim(*raw_);
      for (const Drop& d : heap) sim_.drop(d);
    }
    if (phase == Phase::Awake) {
      holdAwake();
      for (int i = 0; i < 3; ++i) sim_.step();  // into the world, contacts found
    } else {
      sim_.step();  // the engine's bodies enter the world on their first step
      for (int i = 0; i < 600 && sim_.awake() > 0; ++i) sim_.step();
      ready_ = sim_.awake() == 0;
    }
  }
  ~HeapRun() {
    raw_.reset();
    Engine::Reset();
  }
  bool ready() const { return ready_; }
  int awake() { return sim_.awake(); }

  // `steps` steps, and only they, counted under callgrind; the thread's CPU seconds.
  __attribute__((noinline)) double MeasuredSteps(int steps) {
    timespec t0{}, t1{};
    CALLGRIND_START_INSTRUMENTATION;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t0);
    for (int i = 0; i < steps; ++i) sim_.step();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t1);
    CALLGRIND_STOP_INSTRUMENTATION;
    return double(t1.tv_sec - t0.tv_sec) + 1e-9 * double(t1.tv_nsec - t0.tv_nsec);
  }

 private:
  void holdAwake() {
    if (stepper_ == Stepper::Engine) {
      PhysicsWorld::Get().Sync();
      PhysicsWorld::Get().dynamics().restDelay = 1e9f;
      return;
    }
    if (stepper_ == Stepper::BulletAlone) static_cast<RestingWorld&>(raw_->world()).restDelay = 1e9f;
    for (btRigidBody* b : raw_->items()) b->setActivationState(DISABLE_DEACTIVATION);
  }

  Stepper stepper_;
  Sim sim_;
  std::unique_ptr<RawWorld> raw_;
  bool ready_ = true;
};

constexpr Stepper kSteppers[] = {Stepper::Engine, Stepper::BulletAlone, Stepper::PlainBullet};
const char* const kStepperNames[] = {"engine", "bullet_alone", "plain_bullet"};

// state.range(0): 0 rested, 1 awake; range(1): -1 every stepper in turn, interleaved, else
// that stepper alone (one per process under callgrind). Steps: 60 rested, 20 awake.
void BM_StepCost(benchmark::State& state) {
  if (kinds().empty()) {
    state.SkipWithError("no item models (build the assets first)");
    return;
  }
  Phase phase = state.range(0) == 1 ? Phase::Awake : Phase::Rested;
  int steps = phase == Phase::Awake ? 20 : 60;
  int only = int(state.range(1));
  restedHeap();
  double least[3] = {1e9, 1e9, 1e9};
  int awake[3] = {0, 0, 0};
  bool ready = true;
  for (auto _ : state) {
    for (int s = 0; s < 3; ++s) {
      if (only >= 0 && s != only) continue;
      HeapRun run(kSteppers[s], phase);
      ready &= run.ready();
      least[s] = std::min(least[s], run.MeasuredSteps(steps));
      awake[s] = run.awake();
    }
  }
  if (!ready) state.SkipWithError("a stepper did not bring the heap to rest");
  for (int s = 0; s < 3; ++s) {
    if (only >= 0 && s != only) continue;
    state.counters[std::string(kStepperNames[s]) + "_us_per_step"] = 1e6 * least[s] / steps;
    state.counters[std::string(kStepperNames[s]) + "_awake"] = awake[s];
  }
  if (only < 0) {
    state.counters["ratio_to_plain"] = least[0] / least[2];
    state.counters["ratio_to_alone"] = least[0] / least[1];
  }
}
BENCHMARK(BM_StepCost)
    ->ArgNames({"awake", "stepper"})
    ->Args({0, -1})
    ->Args({1, -1})
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);
// One stepper per run, for callgrind: stepper 0 engine, 1 Bullet alone with the engine's
// world and shapes, 2 plain Bullet.
BENCHMARK(BM_StepCost)
    ->Name("BM_StepCostAlone")
    ->ArgNames({"awake", "stepper"})
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// One pick ray from the camera's side down through the rested heap.
void BM_PickRayThroughHeap(benchmark::State& state) {
  if (kinds().empty()) {
    state.SkipWithError("no item models (build the assets first)");
    return;
  }
  auto drops = plan(2024, 300);
  Sim e = engineSim();
  for (const Drop& d : drops) e.drop(d);
  for (int i = 0; i < 300; ++i) e.step();
  Random::InitState(5);
  std::vector<Ray> rays;
  for (int i = 0; i < 256; ++i) {
    glm::vec3 target(Random::Range(-3.f, 3.f), 0, Random::Range(-6.5f, 6.5f));
    glm::vec3 eye(0, 15, -14);
    rays.emplace_back(eye, target - eye);
  }
  size_t i = 0, hits = 0;
  for (auto _ : state) {
    RaycastHit hit;
    hits += Physics::Raycast(rays[i++ % rays.size()], hit, 50, Layers::Bit(kItemLayer));
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hit_share"] = double(hits) / double(state.iterations());
  Engine::Reset();
}
BENCHMARK(BM_PickRayThroughHeap)->Unit(benchmark::kMicrosecond);

}  // namespace
