/*
 * Follows bodies through destruction, engine reset and copying, using bodyCount to see whether the
 * physics world kept pace with the objects. Destroyed objects leave at the end of a frame, so the
 * counts are read after a step or more.
 */
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

TEST_F(PhysicsTest, DestroyedObjectTakesItsBodyAlongAndWakesItsLoad) {
  Floor();
  GameObject* shelf = StaticBox("shelf", {0, 1, 0}, {2, 0.2f, 2});
  Rigidbody* ball = Ball("ball", {0, 2, 0});
  Seconds(3);
  // A sleeping body is not simulated. Unless removing the shelf wakes it, the ball would hang in
  // the air, so the test needs it asleep first.
  ASSERT_TRUE(ball->IsSleeping());
  size_t before = PhysicsWorld::Get().bodyCount();
  GameObject::Destroy(shelf);
  Step();
  EXPECT_EQ(PhysicsWorld::Get().bodyCount(), before - 1);
  Seconds(1);
  EXPECT_NEAR(Height(ball), 0.5f, 0.05f);
}

TEST_F(PhysicsTest, DestroyingBodiesInContactMidStepIsSafe) {
  Floor();
  std::vector<Rigidbody*> balls;
  // Balls 1 across and 1.1 apart, each shifted by 0.1, fall into a leaning pile with many
  // contacts.
  for (int i = 0; i < 10; ++i) balls.push_back(Ball("b", {0.1f * i, 1 + i * 1.1f, 0}));
  Seconds(1);
  for (int i = 0; i < 10; i += 2) GameObject::Destroy(&balls[i]->gameObject());
  // Ball 1 survives the loop above, which removes the even ones. Its shape gains a part and loses
  // it again while the pile moves.
  GameObject* child = GameObject::Create("part", &balls[1]->transform());
  child->AddComponent<BoxCollider>();
  Seconds(0.2f);
  GameObject::Destroy(child);
  Seconds(1);
  EXPECT_EQ(PhysicsWorld::Get().bodyCount(), 6u);  // floor and five balls
  RaycastHit hit;
  EXPECT_TRUE(Physics::Raycast(Ray({0, 30, 0}, {0, -1, 0}), hit));
}

TEST_F(PhysicsTest, ResetWithLiveBodiesLeavesNothingBehind) {
  Floor();
  Ball("a", {0, 2, 0});
  Seconds(0.5f);
  Engine::Reset();
  EXPECT_EQ(PhysicsWorld::Existing(), nullptr);
  // Pointers from before the reset are dead. Creating this ball brings up a new physics world.
  Rigidbody* b = Ball("b", {0, 2, 0});
  Seconds(0.5f);
  EXPECT_LT(Height(b), 1);  // new world, no floor
}

TEST_F(PhysicsTest, CopiesOfAnObjectGetTheirOwnBodies) {
  Floor();
  Rigidbody* original = Ball("ball", {0, 3, 0});
  original->SetMass(3);
  original->SetDrag(0.5f);
  GameObject* copy = Instantiate(&original->gameObject());
  // The copy starts in the same place as the original, so it is moved away before a step can push
  // the two apart.
  copy->transform().SetPosition({3, 3, 0});
  Rigidbody* rb = copy->GetComponent<Rigidbody>();
  ASSERT_NE(rb, nullptr);
  EXPECT_EQ(rb->mass(), 3);
  EXPECT_EQ(rb->drag(), 0.5f);
  Seconds(2);
  EXPECT_NEAR(Height(rb), 0.5f, 0.05f);
  EXPECT_NEAR(copy->transform().position().x, 3, 0.01f);
  EXPECT_NEAR(Height(original), 0.5f, 0.05f);
}

}  // namespace
