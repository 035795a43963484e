// A paused world keeps every body as it was and goes on from there as if never stopped.
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsFixture.h"

namespace {

class WorldPauseTest : public PhysicsTest {};

TEST_F(WorldPauseTest, APausedWorldHoldsPosesAndSpeedsAndResumesTheSameFall) {
  Floor();
  Rigidbody* paused = Ball("paused", {0, 6, 0});
  Rigidbody* reference = Ball("reference", {5, 6, 0});
  Seconds(0.4f);
  glm::vec3 pose = paused->transform().position();
  glm::vec3 speed = paused->velocity();
  PhysicsWorld::Get().SetPaused(true);
  Seconds(1.0f);
  EXPECT_EQ(paused->transform().position(), pose);
  EXPECT_EQ(paused->velocity(), speed);
  PhysicsWorld::Get().SetPaused(false);
  Seconds(0.3f);
  EXPECT_LT(Height(paused), pose.y);
  EXPECT_EQ(Height(paused), Height(reference));  // the twin ball went through the same pause
  EXPECT_EQ(paused->transform().position().x, 0);
}

}  // namespace
