/*
 * Checks how a Rigidbody moves under gravity, forces, drag and constraints, and how it stays in
 * step with its transform. Many expected values follow from the fixed step of 1/60 s: a test sets
 * a state, runs a known number of steps or seconds and compares with the sum done by hand. Tests
 * that look at a single effect switch gravity off first. Changes made through the setters show in
 * velocity() at once, while continuous forces and gravity show after the next step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

namespace {

TEST_F(PhysicsTest, KinematicBodyHoldsAndFallsAgainWhenSwitchedBack) {
  Rigidbody* ball = Ball("ball", {0, 10, 0});
  Seconds(0.5f);
  float fallen = 10 - Height(ball);
  // Half of g times t squared is 1.23. Moving in steps of 1/60 s falls slightly further, about
  // 1.27, which the tolerance covers.
  EXPECT_NEAR(fallen, 0.5f * 9.81f * 0.25f, 0.1f);
  EXPECT_LT(ball->velocity().y, -4);

  ball->SetIsKinematic(true);
  // The speed of nearly -4.9 is dropped at the switch, without waiting for a step.
  EXPECT_EQ(ball->velocity(), glm::vec3(0));
  float held = Height(ball);
  Seconds(1);
  EXPECT_FLOAT_EQ(Height(ball), held);

  ball->SetIsKinematic(false);
  EXPECT_EQ(ball->velocity(), glm::vec3(0));  // starts again at rest
  Step();
  // One step of gravity from rest shows that no speed from before the switch was stored.
  EXPECT_NEAR(ball->velocity().y, -9.81f / 60, 1e-3f);
  Seconds(0.5f);
  EXPECT_LT(Height(ball), held - 1);
}

TEST_F(PhysicsTest, GravityCanBeSwitchedPerBody) {
  Rigidbody* ball = Ball("ball", {0, 10, 0});
  ball->SetUseGravity(false);
  Seconds(1);
  EXPECT_FLOAT_EQ(Height(ball), 10);
  ball->SetUseGravity(true);
  Seconds(0.5f);
  EXPECT_LT(Height(ball), 9);
}

struct PushCase {
  ForceMode mode;
  float amount;
  float velocityAtOnce;    // right after the call
  float velocityAfterStep;  // after one fixed step of 1/60 s
};

TEST_F(PhysicsTest, ForceModesScaleByMassAndTimeAsNamed) {
  const PushCase cases[] = {
      {ForceMode::Impulse, 4, 2, 2},         // mass 2
      {ForceMode::VelocityChange, 4, 4, 4},  // mass ignored
      {ForceMode::Force, 120, 0, 1},         // 120 / 2 · 1/60
      {ForceMode::Acceleration, 60, 0, 1},   // 60 · 1/60
  };
  for (const PushCase& c : cases) {
    SCOPED_TRACE(int(c.mode));
    Rigidbody* rb = Ball("b", {0, 5, 0});
    rb->SetMass(2);
    rb->SetUseGravity(false);
    // Lets the body enter the world and settle its mass before it is pushed.
    Step();
    rb->AddForce({0, 0, c.amount}, c.mode);
    // Impulse and VelocityChange act during the call. Force and Acceleration are gathered and act
    // in the next step, so they read 0 here.
    EXPECT_NEAR(rb->velocity().z, c.velocityAtOnce, 1e-4f);
    Step();
    EXPECT_NEAR(rb->velocity().z, c.velocityAfterStep, 1e-4f);
    Step();
    EXPECT_NEAR(rb->velocity().z, c.velocityAfterStep, 1e-4f) << "a force lasts one step only";
    // The balls of all cases start at the same point, so this one has to be gone before the next
    // is made. The step after it carries out the destroy.
    GameObject::Destroy(&rb->gameObject());
    Step();
  }
}

TEST_F(PhysicsTest, AnImpulseInTheFrameABodyIsShownIsKept) {
  Rigidbody* rb = Ball("b", {0, 5, 0});
  rb->SetUseGravity(false);
  Step();
  rb->gameObject().SetActive(false);
  Step();
  rb->gameObject().SetActive(true);  // a pooled object shown again and pushed at once
  rb->AddForce({0, 0, 3}, ForceMode::VelocityChange);
  // An impulse is divided by the mass, so 2 * mass adds exactly 2 to the 3 above. Both pushes come
  // before the shown body has had a step, and neither may be lost.
  rb->AddForce({0, 0, 2 * rb->mass()}, ForceMode::Impulse);
  EXPECT_NEAR(rb->velocity().z, 5, 1e-4f);
  Step();
  EXPECT_NEAR(rb->velocity().z, 5, 1e-4f);
}

TEST_F(PhysicsTest, KinematicBodiesIgnoreForces) {
  Rigidbody* rb = Ball("b", {0, 5, 0});
  rb->SetIsKinematic(true);
  rb->AddForce({0, 0, 10}, ForceMode::VelocityChange);
  rb->SetVelocity({1, 0, 0});
  Seconds(0.5f);
  // Neither the push nor the set velocity moves it, and gravity does not either, so the position
  // is exactly the start.
  EXPECT_EQ(rb->transform().position(), glm::vec3(0, 5, 0));
}

TEST_F(PhysicsTest, DragSlowsABodyAtTheUsualRate) {
  Rigidbody* free = Ball("free", {0, 5, 0});
  Rigidbody* dragged = Ball("dragged", {5, 5, 0});
  for (Rigidbody* rb : {free, dragged}) {
    rb->SetUseGravity(false);
    rb->SetVelocity({0, 0, 10});
  }
  dragged->SetDrag(1);
  Seconds(1);
  EXPECT_NEAR(free->velocity().z, 10, 1e-4f);
  // Each step divides the speed by 1 + drag / 60. After 60 steps 10 has become about 3.71;
  // continuous decay would give 3.68, which the tolerance of 0.01 tells apart.
  EXPECT_NEAR(dragged->velocity().z, 10 * std::pow(1 / (1 + 1 / 60.f), 60.f), 0.01f);
}

TEST_F(PhysicsTest, FrozenAxesDoNotMove) {
  Rigidbody* rb = Ball("b", {0, 5, 0});
  rb->SetConstraints(FreezePositionX | FreezeRotation);
  rb->AddForce({3, 0, 3}, ForceMode::VelocityChange);
  rb->AddTorque({0, 5, 0}, ForceMode::VelocityChange);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(rb->transform().position().x, 0);
  // The z part of the push is free: 3 for 0.5 s gives 1.5. The x part and the torque fall on
  // frozen axes.
  EXPECT_NEAR(rb->transform().position().z, 1.5f, 0.01f);
  EXPECT_EQ(rb->angularVelocity(), glm::vec3(0));
}

TEST_F(PhysicsTest, TransformMovedByCodeTeleportsTheBodyAndKeepsItsVelocity) {
  Rigidbody* rb = Ball("b", {0, 5, 0});
  rb->SetUseGravity(false);
  rb->SetVelocity({0, 0, 6});
  Step();
  // Also puts z back to 0, from the 0.1 reached in the first step. The kept speed of 6 then adds 6
  // / 60 = 0.1 again.
  rb->transform().SetPosition({10, 5, 0});
  Step();
  EXPECT_NEAR(rb->transform().position().x, 10, 1e-5f);
  EXPECT_NEAR(rb->transform().position().z, 0.1f, 1e-4f);
  // The body's own position must agree with the transform, or the next step would start from the
  // wrong place.
  EXPECT_NEAR(rb->position().z, 0.1f, 1e-4f);
}

TEST_F(PhysicsTest, KinematicMovePositionPushesWhatIsInTheWay) {
  Floor();
  Rigidbody* ball = Ball("ball", {0, 0.5f, 0});
  Seconds(0.5f);
  GameObject* pusher = StaticBox("pusher", {-2, 0.5f, 0}, glm::vec3(1));
  Rigidbody* kin = pusher->AddComponent<Rigidbody>();
  // Kinematic, so contact with the ball cannot push it back or slow it.
  kin->SetIsKinematic(true);
  for (int i = 1; i <= 60; ++i) {
    // Sets the goal for the coming step. Sixty moves of 0.05 take the box from -2 to 1.
    kin->MovePosition({-2 + i * 0.05f, 0.5f, 0});
    Step();
  }
  EXPECT_NEAR(pusher->transform().position().x, 1, 1e-4f);
  // The front face ends at 1.5 and the ball's radius is 0.5, so its centre is near 2 or further;
  // 1.9 leaves some slack for the contact.
  EXPECT_GT(ball->transform().position().x, 1.9f);
}

TEST_F(PhysicsTest, ObjectScaleSizesTheShape) {
  Floor();
  Rigidbody* big = Ball("big", {0, 3, 0});
  big->transform().SetLocalScale(2);
  Rigidbody* small = Ball("small", {4, 3, 0});
  Seconds(2);
  // Radius 0.5 times scale 2 rests at 1.
  EXPECT_NEAR(Height(big), 1, 0.05f);
  EXPECT_NEAR(Height(small), 0.5f, 0.05f);

  big->transform().SetLocalScale(1);  // shrinks at run time too
  Seconds(1);
  // The smaller ball has lost touch with the floor and has to fall the remaining 0.5, so a body at
  // rest must react to the new size.
  EXPECT_NEAR(Height(big), 0.5f, 0.05f);
}

}  // namespace
