/*
 * Tests the matrix that says which pairs of layers collide, with balls dropped on a floor on layer
 * 10. A ball that passes through ends far below zero, while one that collides rests at its radius
 * of 0.5.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

TEST_F(PhysicsTest, LayerMatrixDecidesWhoMeetsWhom) {
  Floor(10);
  Physics::IgnoreLayerCollision(9, 10);
  // Set as (9, 10) and read as (10, 9): the pair has no order.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 9));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 9));
  Rigidbody* ghost = Ball("ghost", {0, 2, 0}, 0.5f, 9);
  // Layer 11 is not in the ignored pair, so this ball shows that the floor itself still works.
  Rigidbody* solid = Ball("solid", {3, 2, 0}, 0.5f, 11);
  Seconds(1.5f);
  EXPECT_LT(Height(ghost), -1);
  EXPECT_NEAR(Height(solid), 0.5f, 0.05f);

  // Moving the resting ball onto the ignored layer lets it drop at once.
  solid->gameObject().SetLayer(9);
  Seconds(0.5f);
  EXPECT_LT(Height(solid), -0.2f);
}

TEST_F(PhysicsTest, CollisionComesBackWhenNoLongerIgnored) {
  Floor(10);
  Physics::IgnoreLayerCollision(9, 10);
  Physics::IgnoreLayerCollision(9, 10, false);
  Rigidbody* ball = Ball("ball", {0, 2, 0}, 0.5f, 9);
  Seconds(1.5f);
  EXPECT_NEAR(Height(ball), 0.5f, 0.05f);
}

TEST_F(PhysicsTest, IgnoredLayersStillAnswerRays) {
  Floor(10);
  Physics::IgnoreLayerCollision(0, 10);
  RaycastHit hit;
  // A ray is filtered by its mask alone; the matrix applies between bodies.
  EXPECT_TRUE(Physics::Raycast(Ray({0, 5, 0}, {0, -1, 0}), hit, 10, Layers::Bit(10)));
}

TEST_F(PhysicsTest, ResetForgetsTheLayerMatrix) {
  Physics::IgnoreLayerCollision(3, 4);
  Engine::Reset();
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
}

}  // namespace
