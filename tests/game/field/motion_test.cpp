#include <gtest/gtest.h>

#include <set>

#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "game/field/MoveAnima.h"
#include "game/field/MoveTool.h"
#include "game/field/RotateSelf.h"
#include "game/field/ShakeEffect.h"
#include "tests/support/TestWorld.h"

namespace {

class MotionTest : public WorldTest {};

TEST_F(MotionTest, SteppedRotationCyclesThroughItsOrientations) {
  auto* r = GameObject::Create("r")->AddComponent<RotateSelf>();
  r->rotateMode = RotateSelf::RotateMode::IntervalAngle;
  r->intervalAngle = 45;
  r->rotateSpeed = 2;  // steps per second
  Step();
  EXPECT_EQ(r->intervalAngleVector3.size(), 8u);
  std::set<int> seen;
  for (int i = 0; i < 240; ++i) {
    Step();
    seen.insert(int(std::lround(r->transform().localEulerAngles().y)) % 360);
  }
  EXPECT_EQ(seen.size(), 8u);  // four seconds at two steps a second: every one of the eight
  EXPECT_NEAR(r->time, 2.f * 241 / 60, 0.05f);
}

TEST_F(MotionTest, ContinuousRotationFollowsSpeedAndAxis) {
  auto* r = GameObject::Create("r")->AddComponent<RotateSelf>();
  r->rotateDirection = RotateSelf::RotateDirection::X_N;
  r->rotateSpeed = 30;
  Step(60);
  glm::vec3 up = r->transform().up();
  EXPECT_NEAR(up.z, -std::sin(glm::radians(30.f)), 0.02f);  // turned back about -x
}

TEST_F(MotionTest, UnlimitedShakeStopsExactlyAtRest) {
  GameObject* o = GameObject::Create("o");
  o->transform().SetLocalPosition({1, 2, 3});
  auto* s = o->AddComponent<ShakeEffect>();
  Step();
  EXPECT_FALSE(s->enabled());  // idle until a preset starts it
  s->ShakeUnlimited();
  Step(120);
  EXPECT_TRUE(s->enabled());
  EXPECT_NE(o->transform().localPosition(), glm::vec3(1, 2, 3));
  s->StopShake();
  EXPECT_EQ(o->transform().localPosition(), glm::vec3(1, 2, 3));
  EXPECT_FALSE(s->enabled());
}

TEST_F(MotionTest, TimedShakeEndsByItself) {
  GameObject* o = GameObject::Create("o");
  auto* s = o->AddComponent<ShakeEffect>();
  s->EnableLiteShake();  // 1 / 5 = 0.2 s
  Step(10);
  EXPECT_TRUE(s->enabled());
  Step(5);
  EXPECT_FALSE(s->enabled());
  EXPECT_EQ(o->transform().localPosition(), glm::vec3(0));
}

// Shakes that start while one is running (a vibration per match, level after level) come
// to rest where the object stood, not where the last shake had pushed it: a drifting rest
// would carry the camera off the field over a long run.
TEST_F(MotionTest, OverlappingShakesComeToRestWhereTheyBegan) {
  GameObject* o = GameObject::Create("o");
  o->transform().SetLocalPosition({0, 10, -8});
  auto* s = o->AddComponent<ShakeEffect>();
  for (int i = 0; i < 300; ++i) {
    s->EnableLiteShake();
    Step(1 + i % 5);
  }
  Step(30);
  EXPECT_FALSE(s->enabled());
  EXPECT_EQ(o->transform().localPosition(), glm::vec3(0, 10, -8));
}

TEST_F(MotionTest, LoopMoveJumpsBackAndSlides) {
  GameObject* o = GameObject::Create("o");
  auto* m = o->AddComponent<MoveAnima>();
  m->PlayLoopMove({0, 0, 0}, {10, 0, 0}, 1);
  Step(61);
  EXPECT_LT(o->transform().position().x, 0.1f);  // back at the start for the 10-second pass
  Step(300);
  EXPECT_NEAR(o->transform().position().x, 5.f, 0.2f);
  m->StopMove();
  float x = o->transform().position().x;
  Step(30);
  EXPECT_EQ(o->transform().position().x, x);
}

TEST_F(MotionTest, MoveToolPassesWithPauses) {
  GameObject* o = GameObject::Create("o");
  auto* m = o->AddComponent<MoveTool>();
  m->StartValue = -1;
  m->EndValue = 1;
  m->MoveSpeed = 4;  // 0.5 s a pass
  m->DeltaTime = 0.5f;
  m->StartMove();
  EXPECT_EQ(o->transform().localPosition().x, -1.f);
  Step(60);  // the first second waits
  EXPECT_EQ(o->transform().localPosition().x, -1.f);
  Step(15);
  EXPECT_NEAR(o->transform().localPosition().x, 0.f, 0.1f);
  Step(18);
  EXPECT_EQ(o->transform().localPosition().x, -1.f);  // reached the end: back, pausing
}

}  // namespace
