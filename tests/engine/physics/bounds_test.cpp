/*
 * Compares the world boxes of hull and compound shapes with boxes computed point by point, then
 * checks that scale, layer and position changes reach the physics world. The parameterised tests
 * share the rod and the reference from exactBox and run once for each listed turn. The last two
 * tests use the full world and look at the outcome through rays.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/BulletMath.h"
#include "engine/physics/CompoundCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shapes.h"
#include "engine/physics/TightCompoundShape.h"
#include "engine/physics/TightHullShape.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

// A rod 2 long, 0.2 thick: the shape whose turned local box is furthest from its own.
std::vector<glm::vec3> rod() {
  std::vector<glm::vec3> p;
  for (float x : {-1.f, 1.f})
    for (float y : {-0.1f, 0.1f})
      for (float z : {-0.1f, 0.1f}) p.push_back({x, y, z});
  return p;
}

struct Box {
  btVector3 min, max;
};

// Needs at least one point. The margin is added after the turn, along the world axes, so it widens
// the box by the same amount at any rotation.
Box exactBox(const std::vector<glm::vec3>& points, const btTransform& pose, float margin) {
  // Starts from a real point, because a start at zero would pull the origin into the box.
  Box b{pose * ToBt(points[0]), pose * ToBt(points[0])};
  for (const glm::vec3& p : points) {
    b.min.setMin(pose * ToBt(p));
    b.max.setMax(pose * ToBt(p));
  }
  btVector3 m(margin, margin, margin);
  return {b.min - m, b.max + m};
}

void expectNear(const btVector3& a, const btVector3& b) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], 1e-4f) << "axis " << i;
}

class BoundsTest : public ::testing::TestWithParam<glm::vec3> {};

TEST_P(BoundsTest, HullBoxHugsItsTurnedPoints) {
  ColliderPart part;
  part.kind = ColliderPart::Kind::Hull;
  part.points = rod();
  auto shape = MakeShape(part, glm::vec3(1));
  // The later checks would mean little if MakeShape had returned another shape type, so the test
  // stops here.
  ASSERT_TRUE(dynamic_cast<TightHullShape*>(shape.get()));
  btTransform pose = ToBt({1, 2, 3}, EulerToQuat(GetParam()));

  btVector3 min, max;
  shape->getAabb(pose, min, max);
  Box exact = exactBox(part.points, pose, shape->getMargin());
  expectNear(min, exact.min);
  expectNear(max, exact.max);

  btConvexHullShape loose;  // Bullet's own: the turned local box
  // False puts off the bounds update, which recalcLocalAabb then does once for all points. Without
  // that call the local box would not include them.
  for (const glm::vec3& p : part.points) loose.addPoint(ToBt(p), false);
  loose.recalcLocalAabb();
  btVector3 looseMin, looseMax;
  loose.getAabb(pose, looseMin, looseMax);
  // Compares diagonals, so the tight box may tie with Bullet's but not exceed it by more than
  // rounding.
  EXPECT_LE((max - min).length(), (looseMax - looseMin).length() + 1e-4f);
}

TEST_P(BoundsTest, CompoundBoxIsTheUnionOfItsPartsTurned) {
  ColliderPart part;
  part.kind = ColliderPart::Kind::Hull;
  part.points = rod();
  auto a = MakeShape(part, glm::vec3(1)), b = MakeShape(part, glm::vec3(1));
  TightCompoundShape compound(false, 2);
  btTransform left = ToBt({0, 0.5f, 0}, glm::quat(1, 0, 0, 0)), right = ToBt({0, -0.5f, 0}, EulerToQuat({0, 90, 0}));
  // The compound gets raw pointers. The shapes stay owned by a and b, which are declared before
  // the compound and so are destroyed after it.
  compound.addChildShape(left, a.get());
  compound.addChildShape(right, b.get());
  btTransform pose = ToBt({-2, 0, 1}, EulerToQuat(GetParam()));

  btVector3 min, max;
  compound.getAabb(pose, min, max);
  // pose * left applies the child's offset first and the body's pose second. The union of the two
  // part boxes is the expected result.
  Box first = exactBox(part.points, pose * left, a->getMargin()), second = exactBox(part.points, pose * right, b->getMargin());
  first.min.setMin(second.min);
  first.max.setMax(second.max);
  expectNear(min, first.min);
  expectNear(max, first.max);
}

// The zero turn is the aligned base case; the others roll, pitch or mix the three axes.
INSTANTIATE_TEST_SUITE_P(Turns, BoundsTest,
                         ::testing::Values(glm::vec3(0), glm::vec3(0, 0, 45), glm::vec3(30, 60, 10),
                                           glm::vec3(90, 0, 0), glm::vec3(12, 200, 77)));

TEST_F(PhysicsTest, ScaledBodyKeepsFallingAndTakesItsNewSize) {
  Floor();
  GameObject* o = GameObject::Create("grow");
  o->transform().SetPosition({0, 6, 0});
  ColliderPart part;
  part.kind = ColliderPart::Kind::Hull;
  part.points = rod();
  o->AddComponent<CompoundCollider>()->SetData(std::make_shared<const ColliderData>(ColliderData{{part}}));
  Rigidbody* rb = o->AddComponent<Rigidbody>();
  Seconds(0.3f);
  float speed = rb->velocity().y;
  // 0.3 s of free fall gives about -2.9. This makes sure the body is in flight before it starts to
  // grow.
  ASSERT_LT(speed, -2) << "falling";
  for (int i = 1; i <= 10; ++i) {  // grows as a scale tween makes it grow
    o->transform().SetLocalScale(1 + 0.1f * float(i));
    Step();
  }
  // Velocity points down, so a smaller value means a faster fall. A body rebuilt at rest for each
  // new size would fail here.
  EXPECT_LT(rb->velocity().y, speed) << "growing did not stop the fall";
  Seconds(2);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 10, 0}, {0, -1, 0}), hit));
  EXPECT_EQ(hit.gameObject, o);
  // The rod is 0.2 thick, so scale 2 puts its top near 0.4. The range around 0.45 leaves room for
  // the collision margin.
  EXPECT_NEAR(hit.point.y, 0.45f, 0.08f) << "it lies on the floor at twice its height";
  // The rod now reaches x = 2. At its first size it ended at 1, and this ray would meet the floor.
  ASSERT_TRUE(Physics::Raycast(Ray({1.9f, 10, 0}, {0, -1, 0}), hit));
  EXPECT_EQ(hit.gameObject, o) << "and twice its length";
}

TEST_F(PhysicsTest, RaysSeeALayerChangeBetweenThem) {
  Floor();
  GameObject* box = StaticBox("box", {0, 1, 0}, glm::vec3(1), 3);
  RaycastHit hit;
  Ray down({0, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(Physics::Raycast(down, hit, 10, Layers::Bit(3)));
  box->SetLayer(4);
  EXPECT_FALSE(Physics::Raycast(down, hit, 10, Layers::Bit(3))) << "the ray no longer meets the box's old layer";
  // Moved while on layer 4, then put back on layer 3 with no step in between. The old place must
  // stay empty for the ray although the layer matches again.
  box->transform().SetPosition({5, 1, 0});
  box->SetLayer(3);
  EXPECT_FALSE(Physics::Raycast(down, hit, 10, Layers::Bit(3))) << "nor the place it left";
}

}  // namespace
