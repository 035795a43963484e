/*
 * Covers how colliders attach to bodies and what shape they give them: resting heights, hull
 * reduction, colliders on children, and what happens when a collider, a body or a whole object is
 * taken away. Most tests let things settle with Seconds and compare the height of the centre with
 * the known size of the shape. Destroy takes effect at the end of a frame, so a Step has to follow
 * it before the result is read.
 */
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConeCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shapes.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

TEST_F(PhysicsTest, DisabledColliderLetsBodiesThrough) {
  GameObject* floor = Floor();
  Rigidbody* ball = Ball("ball", {0, 2, 0});
  Seconds(1.5f);
  EXPECT_NEAR(Height(ball), 0.5f, 0.05f);

  floor->GetComponent<BoxCollider>()->SetEnabled(false);
  Seconds(0.5f);
  // 0.5 s of free fall covers about 1.2, which takes the centre from 0.5 to about -0.7.
  EXPECT_LT(Height(ball), -0.5f);
}

TEST_F(PhysicsTest, EachShapeRestsOnItsOwnExtent) {
  Floor();
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*add)(GameObject*);
    float restingHeight;
  };
  // The heights run from the object's origin to the lowest point: a box 0.4 high rests at 0.2, and
  // the hull's base at -0.3 rests at 0.3.
  const Case cases[] = {
      {"box", [](GameObject* o) { o->AddComponent<BoxCollider>()->SetSize({1, 0.4f, 1}); }, 0.2f},
      {"capsule", [](GameObject* o) { o->AddComponent<CapsuleCollider>(); }, 1},  // stands on a cap
      {"cylinder", [](GameObject* o) { o->AddComponent<CylinderCollider>()->SetHeight(0.2f); }, 0.1f},
      {"cone", [](GameObject* o) { o->AddComponent<ConeCollider>()->SetRadius(1); }, 0.5f},
      {"hull", [](GameObject* o) {
         o->AddComponent<MeshCollider>()->SetPoints({{-1, -0.3f, -1}, {1, -0.3f, -1}, {-1, -0.3f, 1}, {1, -0.3f, 1}, {0, 0.3f, 0}});
       }, 0.3f},
  };
  std::vector<Rigidbody*> bodies;
  float x = -8;
  for (const Case& c : cases) {
    GameObject* o = GameObject::Create(c.name);
    // x runs -5, -2, 1, 4, 7. The widest shapes are 2 across, so neighbours do not touch.
    o->transform().SetPosition({x += 3, 1.5f, 0});
    c.add(o);
    bodies.push_back(o->AddComponent<Rigidbody>());
  }
  Seconds(4);
  for (size_t i = 0; i < bodies.size(); ++i)
    EXPECT_NEAR(Height(bodies[i]), cases[i].restingHeight, 0.06f) << cases[i].name;
}

TEST_F(PhysicsTest, HullsKeepAtMost32PointsOnTheHull) {
  std::vector<glm::vec3> cloud;
  for (int i = 0; i < 500; ++i) {
    float a = i * 0.37f, b = i * 0.11f;
    // Every third point lies on the unit sphere and the others at half that radius, well inside
    // the hull, where they add nothing to its form.
    cloud.push_back(glm::vec3(std::cos(a) * std::cos(b), std::sin(b), std::sin(a) * std::cos(b)) * (i % 3 ? 0.5f : 1.f));
  }
  auto reduced = ReduceHullPoints(cloud);
  EXPECT_LE(reduced.size(), 32u);
  // The lower bound catches a reduction that throws away too much of the round form.
  EXPECT_GE(reduced.size(), 16u);
  for (const glm::vec3& p : reduced) EXPECT_NEAR(glm::length(p), 1, 1e-4f) << "only outer points are kept";
}

TEST_F(PhysicsTest, ChildCollidersJoinTheBodyAbove) {
  Floor();
  GameObject* root = GameObject::Create("root");
  root->transform().SetPosition({0, 2, 0});
  GameObject* foot = GameObject::Create("foot", root);
  foot->transform().SetLocalPosition({0, -1, 0});
  foot->AddComponent<BoxCollider>()->SetSize({2, 0.5f, 2});
  // The new body has to pick up a collider that already exists on a child.
  Rigidbody* rb = root->AddComponent<Rigidbody>();  // added after the collider
  Seconds(2);
  // The box centre hangs 1 below the root and its half height is 0.25, which gives 1.25.
  EXPECT_NEAR(Height(rb), 1.25f, 0.05f);  // stands on its child's box
  EXPECT_EQ(foot->GetComponent<BoxCollider>()->attachedRigidbody(), rb);
}

TEST_F(PhysicsTest, RemovedRigidbodyLeavesItsCollidersStatic) {
  Floor();
  Rigidbody* rb = Ball("ball", {0, 3, 0});
  Seconds(0.2f);
  glm::vec3 at;
  // Taken before the destroy, since rb must not be used once the component is gone.
  GameObject* ball = &rb->gameObject();
  GameObject::Destroy(rb);
  Step();  // the component goes at the end of this frame
  at = ball->transform().position();
  Seconds(1);
  // Exact equality holds because a static collider is not moved by gravity at all.
  EXPECT_EQ(ball->transform().position(), at);
  EXPECT_EQ(ball->GetComponent<SphereCollider>()->attachedRigidbody(), nullptr);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 10, 0}, {0, -1, 0}), hit));
  EXPECT_EQ(hit.gameObject, ball);

  Rigidbody* falling = Ball("other", {0, 6, 0});  // lands on the now static ball
  Seconds(2);
  // Two balls of radius 0.5 touch with their centres 1 apart.
  EXPECT_NEAR(Height(falling), at.y + 1, 0.05f);
}

TEST_F(PhysicsTest, DeactivatedObjectLeavesTheWorldAndComesBackAtRest) {
  Floor();
  Rigidbody* rb = Ball("ball", {0, 5, 0});
  Seconds(0.3f);
  rb->gameObject().SetActive(false);
  // Counted while the ball is out of the world, so its return has to raise the number.
  size_t bodies = PhysicsWorld::Get().bodyCount();
  Seconds(0.3f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 10, 0}, {0, -1, 0}), hit));
  EXPECT_EQ(hit.gameObject->name(), "floor");

  rb->transform().SetPosition({0, 5, 0});
  rb->gameObject().SetActive(true);
  // The fall had reached about -2.9 before the object was hidden; that speed must not come back
  // with it.
  EXPECT_EQ(rb->velocity(), glm::vec3(0));
  EXPECT_GT(PhysicsWorld::Get().bodyCount(), bodies);
  Seconds(2);
  EXPECT_NEAR(Height(rb), 0.5f, 0.05f);
}

}  // namespace
