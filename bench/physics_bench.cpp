// The heap of a big level: 300 mixed objects dropped in five waves onto a walled field of
// 7 × 14. Measured through the engine's physics and through Bullet alone on the same bodies.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CompoundCollider.h"
#include "engine/physics/ConeCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr int kObjects = 300;
constexpr int kWaves = 5;
constexpr int kWaveFrames = 15;  // a wave every 0.25 s
constexpr float kDt = 1 / 60.f;
constexpr int kItemLayer = 9;

struct Drop {
  ColliderPart::Kind kind;  // Hull and "two parts" (Box) stand for the model-like shapes
  bool compound;
  glm::vec3 position;
  glm::quat rotation;
};

std::vector<glm::vec3> gemPoints() {
  std::vector<glm::vec3> p;
  for (int i = 0; i < kMaxHullPoints; ++i) {
    float y = 1 - 2 * (i + 0.5f) / kMaxHullPoints, r = std::sqrt(1 - y * y), a = 2.39996f * i;
    p.push_back({0.35f * r * std::cos(a), 0.25f * y, 0.3f * r * std::sin(a)});
  }
  return p;
}

std::vector<ColliderPart> partsOf(const Drop& d) {
  using Kind = ColliderPart::Kind;
  ColliderPart part;
  part.kind = d.kind;
  switch (d.kind) {
    case Kind::Sphere: part.size = glm::vec3(0.35f); break;
    case Kind::Box: part.size = glm::vec3(0.6f); break;
    case Kind::Cylinder: part.size = {0.3f, 0.6f, 0.3f}; break;
    case Kind::Cone: part.size = {0.35f, 0.7f, 0.35f}; break;
    case Kind::Hull: part.points = gemPoints(); break;
    case Kind::Capsule: break;
  }
  if (!d.compound) return {part};
  ColliderPart handle = part, head;
  handle.size = {0.2f, 0.2f, 0.6f};
  handle.center = {0, 0, -0.2f};
  head.kind = Kind::Sphere;
  head.size = glm::vec3(0.25f);
  head.center = {0, 0, 0.2f};
  return {handle, head};
}

std::vector<Drop> plan(uint32_t seed) {
  using Kind = ColliderPart::Kind;
  const Kind kinds[] = {Kind::Sphere, Kind::Box, Kind::Cylinder, Kind::Cone, Kind::Hull, Kind::Box};
  Random::InitState(seed);
  std::vector<Drop> drops;
  for (int i = 0; i < kObjects; ++i) {
    int slot = i % 60;  // a 6 × 10 grid of drop points
    glm::vec3 p(-2.9f + (slot % 6) * 1.16f, 4, -6.3f + (slot / 6) * 1.4f);
    p += Random::insideUnitSphere() * 0.3f;
    glm::vec3 euler(Random::Range(0.f, 360.f), Random::Range(0.f, 360.f), Random::Range(0.f, 360.f));
    // Normalised as a Transform stores it, so both runs start from the very same poses.
    drops.push_back({kinds[i % 6], i % 6 == 5, p, glm::normalize(EulerToQuat(euler))});
  }
  return drops;
}

struct Walls {
  glm::vec3 center, size;
};
const Walls kField[] = {{{0, -0.5f, 0}, {9, 1, 16}},  {{-4, 1.5f, 0}, {1, 3, 16}}, {{4, 1.5f, 0}, {1, 3, 16}},
                        {{0, 1.5f, -7.5f}, {9, 3, 1}}, {{0, 1.5f, 7.5f}, {9, 3, 1}}};

// One way of running the heap: drop a wave, step, count the awake.
struct Sim {
  std::function<void(const Drop&)> drop;
  std::function<void()> step;
  std::function<int()> awake;
};

struct Figures {
  std::vector<double> dropMs, settledMs;
  float secondsToSleep = -1;  // after the last wave
};

Figures run(Sim& sim, const std::vector<Drop>& drops) {
  using Clock = std::chrono::steady_clock;
  Figures f;
  auto timedStep = [&](std::vector<double>& into) {
    auto t0 = Clock::now();
    sim.step();
    into.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
  };
  int frame = 0;
  for (; frame < kWaves * kWaveFrames; ++frame) {
    if (frame % kWaveFrames == 0)
      for (int i = frame / kWaveFrames * 60; i < (frame / kWaveFrames + 1) * 60; ++i) sim.drop(drops[i]);
    timedStep(f.dropMs);
  }
  int lastDrop = (kWaves - 1) * kWaveFrames;
  while (sim.awake() > 0 && frame < lastDrop + 60 * 20) {
    timedStep(f.dropMs);
    ++frame;
  }
  if (sim.awake() == 0) f.secondsToSleep = (frame - lastDrop) * kDt;
  for (int i = 0; i < 300; ++i) timedStep(f.settledMs);
  return f;
}

// --- through the engine ---------------------------------------------------------------

void dropObject(const Drop& d) {
  GameObject* o = GameObject::Create("item");
  o->SetLayer(kItemLayer);
  o->transform().SetPositionAndRotation(d.position, d.rotation);
  auto parts = partsOf(d);
  if (d.compound) {
    o->AddComponent<CompoundCollider>()->SetData(ColliderData{parts});
  } else if (d.kind == ColliderPart::Kind::Hull) {
    o->AddComponent<MeshCollider>()->SetPoints(parts[0].points);
  } else {
    const ColliderPart& p = parts[0];
    switch (d.kind) {
      case ColliderPart::Kind::Sphere: o->AddComponent<SphereCollider>()->SetRadius(p.size.x); break;
      case ColliderPart::Kind::Box: o->AddComponent<BoxCollider>()->SetSize(p.size); break;
      case ColliderPart::Kind::Cylinder: {
        auto* c = o->AddComponent<CylinderCollider>();
        c->SetRadius(p.size.x);
        c->SetHeight(p.size.y);
        break;
      }
      default: {
        auto* c = o->AddComponent<ConeCollider>();
        c->SetRadius(p.size.x);
        c->SetHeight(p.size.y);
        break;
      }
    }
  }
  o->AddComponent<Rigidbody>();
}

void buildField() {
  for (const Walls& w : kField) {
    GameObject* o = GameObject::Create("wall");
    o->transform().SetPosition(w.center);
    o->AddComponent<BoxCollider>()->SetSize(w.size);
  }
}

Sim engineSim() {
  Engine::Reset();
  buildField();
  return {dropObject, [] { PhysicsWorld::Get().Step(kDt); }, [] { return PhysicsWorld::Get().CountAwake(); }};
}

// --- Bullet alone, tuned the same way -----------------------------------------------

struct RawWorld {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;

  RawWorld() {
    world.setGravity(btVector3(0, -9.81f, 0));
    world.setForceUpdateAllAabbs(false);
    gDeactivationTime = PhysicsWorld::kSleepDelay;
    for (const Walls& w : kField) {
      shapes.push_back(std::make_unique<btBoxShape>(ToBt(w.size * 0.5f)));
      add(0, shapes.back().get(), btTransform(btQuaternion::getIdentity(), ToBt(w.center)));
    }
  }
  ~RawWorld() {
    for (auto& b : bodies) world.removeRigidBody(b.get());
  }
  btRigidBody* add(float mass, btCollisionShape* shape, const btTransform& pose) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    bodies.push_back(std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape, inertia)));
    btRigidBody* b = bodies.back().get();
    b->setWorldTransform(pose);
    b->setFriction(PhysicsWorld::kFriction);
    if (mass > 0) {
      b->setDamping(0, 1 - std::pow(1 + 0.05f * kDt, -1 / kDt));
      b->setRollingFriction(PhysicsWorld::kRollingFriction);
      b->setSpinningFriction(PhysicsWorld::kRollingFriction);
      b->setSleepingThresholds(1.6f, 2.5f);
      btVector3 c;
      btScalar r;
      shape->getBoundingSphere(c, r);
      b->setCcdMotionThreshold(r * 0.5f);
      b->setCcdSweptSphereRadius(r * 0.4f);
    }
    world.addRigidBody(b, mass > 0 ? 1 << kItemLayer : 1, -1);
    return b;
  }
  void drop(const Drop& d) {
    auto parts = partsOf(d);
    btCollisionShape* root;
    if (parts.size() == 1) {
      shapes.push_back(MakeShape(parts[0], glm::vec3(1)));
      root = shapes.back().get();
    } else {
      auto compound = std::make_unique<btCompoundShape>(false, 2);
      for (auto& p : parts) {
        shapes.push_back(MakeShape(p, glm::vec3(1)));
        compound->addChildShape(ToBt(p.center, p.rotation), shapes.back().get());
      }
      root = compound.get();
      shapes.push_back(std::move(compound));
    }
    add(1, root, ToBt(d.position, d.rotation));
  }
  int awake() const {
    int n = 0;
    for (auto& b : bodies) n += !b->isStaticObject() && b->isActive();
    return n;
  }
};

double mean(const std::vector<double>& v) { return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / v.size(); }
double p99(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[size_t(v.size() * 0.99)];
}

void BM_HeapDropAndSettle(benchmark::State& state) {
  Figures wrapped, raw;
  float sleepSum = 0, rawSleepSum = 0;
  constexpr int kRounds = 5;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {  // alternate, so both see the same machine
      auto drops = plan(2024 + round);  // a heap is chaotic: several drops, not one
      Sim e = engineSim();
      Figures w = run(e, drops);
      auto rawWorld = std::make_unique<RawWorld>();
      Sim r{[&](const Drop& d) { rawWorld->drop(d); }, [&] { rawWorld->world.stepSimulation(kDt, 0); },
            [&] { return rawWorld->awake(); }};
      Figures b = run(r, drops);
      wrapped.dropMs.insert(wrapped.dropMs.end(), w.dropMs.begin(), w.dropMs.end());
      wrapped.settledMs.insert(wrapped.settledMs.end(), w.settledMs.begin(), w.settledMs.end());
      raw.dropMs.insert(raw.dropMs.end(), b.dropMs.begin(), b.dropMs.end());
      raw.settledMs.insert(raw.settledMs.end(), b.settledMs.begin(), b.settledMs.end());
      wrapped.secondsToSleep = std::max(wrapped.secondsToSleep, w.secondsToSleep);
      raw.secondsToSleep = std::max(raw.secondsToSleep, b.secondsToSleep);
      sleepSum += w.secondsToSleep;
      rawSleepSum += b.secondsToSleep;
    }
  }
  Engine::Reset();
  state.counters["asleep_s_max"] = wrapped.secondsToSleep;  // after the last wave; -1: never
  state.counters["asleep_s_mean"] = sleepSum / kRounds;
  state.counters["raw_asleep_s_max"] = raw.secondsToSleep;
  state.counters["raw_asleep_s_mean"] = rawSleepSum / kRounds;
  state.counters["drop_mean_ms"] = mean(wrapped.dropMs);
  state.counters["drop_p99_ms"] = p99(wrapped.dropMs);
  state.counters["settled_mean_ms"] = mean(wrapped.settledMs);
  state.counters["raw_drop_mean_ms"] = mean(raw.dropMs);
  state.counters["raw_drop_p99_ms"] = p99(raw.dropMs);
  state.counters["raw_settled_mean_ms"] = mean(raw.settledMs);
  state.counters["ratio_drop"] = mean(wrapped.dropMs) / mean(raw.dropMs);
  state.counters["ratio_settled"] = mean(wrapped.settledMs) / mean(raw.settledMs);
}
BENCHMARK(BM_HeapDropAndSettle)->Iterations(1)->Unit(benchmark::kMillisecond);

// One pick ray from the camera's side down through the settled heap.
void BM_PickRayThroughHeap(benchmark::State& state) {
  auto drops = plan(2024);
  Sim e = engineSim();
  run(e, drops);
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
