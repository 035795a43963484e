#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/ConeCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

// A pen 4 × 4 with walls and 40 mixed bodies dropped in layers.
class HeapTest : public PhysicsTest {
 protected:
  void BuildHeap() {
    Floor();
    StaticBox("wallL", {-2.5f, 1, 0}, {1, 2, 6});
    StaticBox("wallR", {2.5f, 1, 0}, {1, 2, 6});
    StaticBox("wallN", {0, 1, -2.5f}, {6, 2, 1});
    StaticBox("wallF", {0, 1, 2.5f}, {6, 2, 1});
    Random::InitState(7);
    for (int i = 0; i < 40; ++i) {
      GameObject* o = GameObject::Create("item");
      o->transform().SetPosition({(i % 4) - 1.5f, 1 + (i / 16) * 0.8f, (i / 4 % 4) - 1.5f});
      o->transform().SetEulerAngles({Random::Range(0.f, 360.f), Random::Range(0.f, 360.f), 0});
      switch (i % 3) {
        case 0: o->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.6f)); break;
        case 1: o->AddComponent<CylinderCollider>()->SetRadius(0.3f); break;
        default: o->AddComponent<ConeCollider>()->SetRadius(0.35f); break;
      }
      heap.push_back(o->AddComponent<Rigidbody>());
    }
  }
  float SecondsUntilAsleep(float limit) {
    Step();  // bodies enter the world on their first step
    float t = 1 / 60.f;
    while (PhysicsWorld::Get().CountAwake() > 0 && t < limit) {
      Step();
      t += 1 / 60.f;
    }
    return t;
  }
  std::vector<glm::vec3> Poses() const {
    std::vector<glm::vec3> p;
    for (Rigidbody* rb : heap) p.push_back(rb->transform().position());
    return p;
  }
  std::vector<Rigidbody*> heap;
};

TEST_F(HeapTest, HeapSettlesAsleepWithoutJitter) {
  BuildHeap();
  float t = SecondsUntilAsleep(10);
  EXPECT_LT(t, 5) << "a small heap sleeps within a few simulated seconds";
  for (Rigidbody* rb : heap) EXPECT_TRUE(rb->IsSleeping());
  auto settled = Poses();
  Seconds(2);
  EXPECT_EQ(Poses(), settled);
  for (const glm::vec3& p : settled) EXPECT_GT(p.y, 0) << "nothing fell through the floor";
}

TEST_F(HeapTest, SameDropGivesTheSameHeap) {
  BuildHeap();
  Seconds(3);
  auto first = Poses();
  Engine::Reset();
  heap.clear();
  BuildHeap();
  Seconds(3);
  EXPECT_EQ(Poses(), first);
}

TEST_F(HeapTest, TakingABodyAwayWakesTheOnesOnIt) {
  BuildHeap();
  SecondsUntilAsleep(10);
  Rigidbody* lowest = heap.front();
  for (Rigidbody* rb : heap) if (Height(rb) < Height(lowest)) lowest = rb;
  lowest->transform().SetPosition({0, 20, 0});  // lifted out by code
  lowest->SetIsKinematic(true);
  Step();
  EXPECT_GT(PhysicsWorld::Get().CountAwake(), 0);
}

TEST_F(PhysicsTest, SleepAndWakeUpOnRequest) {
  Rigidbody* rb = Ball("b", {0, 5, 0});
  Step();
  rb->Sleep();
  EXPECT_TRUE(rb->IsSleeping());
  Seconds(0.5f);
  EXPECT_NEAR(Height(rb), 5, 0.01f);
  rb->WakeUp();
  EXPECT_FALSE(rb->IsSleeping());
  Seconds(0.5f);
  EXPECT_LT(Height(rb), 4.5f);
}

}  // namespace
