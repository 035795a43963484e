/*
 * Builds small physics scenes, steps them through simulated time and checks when bodies fall
 * asleep, stay asleep and wake up. Heap tests drop 40 bodies into a walled pen, stack tests pile
 * up boxes, and the last test lays planks past a ledge. The Rigidbody pointers gathered while
 * building are what the checks later read for height, position and sleep state. A disturbance
 * means something only after the scene has settled, so the tests that use one build and wait
 * first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/ConeCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

// A pen 4 × 4 with walls and 40 mixed bodies dropped in layers.
class HeapTest : public PhysicsTest {
 protected:
  // The index gives the start place: i % 4 picks the column, i / 4 % 4 the row and i / 16 the
  // layer. Body 21 starts at x -0.5, y 1.8, z -0.5. Forty bodies make two full layers of 16 and
  // one of 8.
  void BuildHeap() {
    Floor();
    StaticBox("wallL", {-2.5f, 1, 0}, {1, 2, 6});
    StaticBox("wallR", {2.5f, 1, 0}, {1, 2, 6});
    StaticBox("wallN", {0, 1, -2.5f}, {6, 2, 1});
    StaticBox("wallF", {0, 1, 2.5f}, {6, 2, 1});
    // A fixed seed gives the same tilts on each build; SameDropGivesTheSameHeap compares two
    // builds exactly and would fail without it.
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
  // Returns simulated seconds, counted as 1/60 for each step, not time on the clock. A result at
  // or above the limit means the wait ran out, perhaps with bodies still awake.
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
  // Compared without a tolerance: a sleeping body must not move at all, not even by a rounding
  // error.
  EXPECT_EQ(Poses(), settled);
  for (const glm::vec3& p : settled) EXPECT_GT(p.y, 0) << "nothing fell through the floor";
}

TEST_F(HeapTest, ARestedHeapStaysPutWhenEverythingIsSimulatedAgain) {
  BuildHeap();
  SecondsUntilAsleep(10);
  auto rested = Poses();
  for (Rigidbody* rb : heap) rb->WakeUp();
  Seconds(1.5f);
  auto after = Poses();
  // Only a drop counts here. A body that slid sideways or was pushed up a little when woken still
  // passes.
  for (size_t i = 0; i < heap.size(); ++i)
    EXPECT_LT(rested[i].y - after[i].y, 0.1f) << "body " << i << " rested in the air and fell when woken";
}

TEST_F(HeapTest, SameDropGivesTheSameHeap) {
  BuildHeap();
  Seconds(3);
  auto first = Poses();
  Engine::Reset();
  // BuildHeap() appends, so without this Poses() would return 80 entries, the first 40 read
  // through pointers from before the reset.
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
  // The body hangs in the air while asleep, which shows that gravity is not applied to it. Once
  // woken, half a second of fall at about 9.8 is some 1.2 units, well past the 0.5 asked for
  // below.
  EXPECT_NEAR(Height(rb), 5, 0.01f);
  rb->WakeUp();
  EXPECT_FALSE(rb->IsSleeping());
  Seconds(0.5f);
  EXPECT_LT(Height(rb), 4.5f);
}

}  // namespace

namespace {

// Boxes stacked on a floor, each resting on the one below.
class StackTest : public PhysicsTest {
 protected:
  void BuildStack(int height) {
    Floor();
    for (int i = 0; i < height; ++i) {
      GameObject* o = GameObject::Create("box" + std::to_string(i));
      // Neighbours start 0.001 apart, so that they do not overlap at the start and push each other
      // away. Box 2 starts at 2.502 and settles near 2.5.
      o->transform().SetPosition({0, 0.5f + float(i) * 1.001f, 0});
      o->AddComponent<BoxCollider>()->SetSize(glm::vec3(1));
      stack.push_back(o->AddComponent<Rigidbody>());
    }
  }
  bool AllResting() const {
    return std::all_of(stack.begin(), stack.end(), [](Rigidbody* rb) { return rb->IsSleeping(); });
  }
  std::vector<Rigidbody*> stack;
};

TEST_F(StackTest, StackFallsWhenTheBoxUnderItIsRemoved) {
  BuildStack(3);
  Seconds(2);
  ASSERT_TRUE(AllResting()) << "a still stack rests";
  // stack[0] is left pointing at a destroyed body, so AllResting() must not be called after this.
  GameObject::DestroyImmediate(&stack[0]->gameObject());
  Seconds(0.1f);
  EXPECT_FALSE(stack[1]->IsSleeping()) << "what lay on the removed box is simulated again";
  Seconds(2);
  EXPECT_NEAR(Height(stack[1]), 0.5f, 0.05f) << "the box above came down onto the floor";
  EXPECT_NEAR(Height(stack[2]), 1.5f, 0.05f) << "and the top one with it";
}

TEST_F(StackTest, StackFallsWhenTheBoxUnderItIsCarriedAway) {
  BuildStack(3);
  Seconds(2);
  ASSERT_TRUE(AllResting());
  Rigidbody* base = stack[0];
  base->SetIsKinematic(true);  // picked: moved by code from now on
  // Thirty steps of 0.1 carry the base to x = 3. The boxes are 1 wide, so from x = 1 on, at step
  // 10, nothing of it is under the others.
  for (int i = 1; i <= 30; ++i) {
    base->transform().SetPosition({0.1f * float(i), 0.5f, 0});
    Step();
  }
  Seconds(2);
  EXPECT_LT(Height(stack[1]), 1.2f) << "the middle box lost its support and fell";
  EXPECT_LT(Height(stack[2]), 2.2f);
}

TEST_F(StackTest, RestingStackHoldsStillAndWakesWhenHit) {
  BuildStack(2);
  Seconds(2);
  ASSERT_TRUE(AllResting());
  glm::vec3 top = stack[1]->transform().position();
  Seconds(1);
  EXPECT_EQ(stack[1]->transform().position(), top) << "a resting body does not drift";
  Rigidbody* ball = Ball("ball", {-3, 1.5f, 0}, 0.3f);
  // Without gravity the ball flies level at 1.5, the height of the top box's centre. It has at
  // most 2.5 to go to the face at x = -0.5, about 0.4 s at speed 6.
  ball->SetUseGravity(false);
  ball->SetVelocity({6, 0, 0});
  Seconds(1);
  EXPECT_NE(stack[1]->transform().position(), top) << "a fast body knocked the top box";
}

TEST_F(HeapTest, OneTouchWakesANeighbourhoodNotTheHeap) {
  BuildHeap();
  SecondsUntilAsleep(10);
  ASSERT_EQ(PhysicsWorld::Get().CountAwake(), 0);
  Rigidbody* corner = heap.front();
  for (Rigidbody* rb : heap)
    if (rb->transform().position().x + rb->transform().position().z <
        corner->transform().position().x + corner->transform().position().z)
      corner = rb;
  corner->AddForce({0, 2, 0}, ForceMode::VelocityChange);  // a small nudge in one corner
  // The peak is kept, not the last count, because woken bodies may be asleep again before the 60
  // steps are over.
  int most = 0;
  for (int i = 0; i < 60; ++i) {
    Step();
    most = std::max(most, PhysicsWorld::Get().CountAwake());
  }
  EXPECT_GE(most, 1);
  EXPECT_LT(most, int(heap.size()) / 2) << "the bodies far from the nudge rest on";
}

TEST_F(HeapTest, TakingABodyFromUnderTheHeapLetsWhatLayOnItFall) {
  BuildHeap();
  SecondsUntilAsleep(10);
  // The body with the most of the heap right above it.
  Rigidbody* under = nullptr;
  Rigidbody* above = nullptr;
  for (Rigidbody* a : heap)
    for (Rigidbody* b : heap) {
      glm::vec3 d = b->transform().position() - a->transform().position();
      // Takes pairs where b is 0.3 to 0.9 higher and less than 0.2 off to the side, and keeps the
      // lowest such a. The strict height test refuses a second b for the same a, so above stays
      // the first one found.
      if (d.y > 0.3f && d.y < 0.9f && std::abs(d.x) < 0.2f && std::abs(d.z) < 0.2f && (!under || Height(a) < Height(under))) {
        under = a;
        above = b;
      }
    }
  ASSERT_TRUE(under) << "the heap has a body lying right on another";
  float before = Height(above);
  GameObject::DestroyImmediate(&under->gameObject());
  Seconds(2);
  EXPECT_LT(Height(above), before - 0.1f) << "what lay on the removed body came down";
}

}  // namespace

namespace {

// Bodies that start to move from rest move slowly at first: the rest rule must not catch them
// before they are under way, or they stay frozen in the air where they were.
class TippingTest : public PhysicsTest {};

TEST_F(TippingTest, APlankPastAnEdgeTipsOverRatherThanRestingMidFall) {
  Floor();
  StaticBox("ledge", {0, 0.5f, 0}, {2, 1, 6});  // its top at 1, its right edge at x = 1
  struct Case {
    const char* what;
    glm::vec3 size;
    float pastEdge;  // how far the centre lies beyond the edge
  };
  const Case cases[] = {
      {"a plank a fifth past the edge", {1, 0.2f, 1}, 0.2f},
      {"a plank a third past the edge", {1, 0.2f, 1}, 0.33f},
  };
  std::vector<Rigidbody*> bodies;
  float z = -1.6f;
  for (const Case& c : cases) {
    GameObject* o = GameObject::Create(c.what);
    // A plank is 1 wide, so with its centre at 1.2 it spans 0.7 to 1.7 and 0.3 of it stays on the
    // ledge. Its centre of mass has no support, so it has to tip, though slowly at first.
    o->transform().SetPosition({1 + c.pastEdge, 1 + c.size.y / 2 + 0.001f, z});
    o->AddComponent<BoxCollider>()->SetSize(c.size);
    bodies.push_back(o->AddComponent<Rigidbody>());
    z += 1.6f;
  }
  Seconds(3);
  for (size_t i = 0; i < bodies.size(); ++i) {
    // Stuck on the ledge a plank's centre would be near 1.1; flat on the floor it is at 0.1. The
    // bound of 0.6 tells the two apart.
    EXPECT_LT(Height(bodies[i]), 0.6f) << cases[i].what << " came down to the floor";
    EXPECT_TRUE(bodies[i]->IsSleeping()) << cases[i].what << " rests there";
  }
}

}  // namespace
