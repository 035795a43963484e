/*
 * Checks what raycasts report: which collider, at what distance, on which layers, and how soon a
 * change in the scene is seen. RayPickTest lays out three boxes in a row and the tests shoot along
 * them from the origin. Other tests build bodies of several parts to see which object, collider
 * and body a hit names. Apart from the case that destroys an object, no step runs before the rays,
 * so a query has to see objects as they stand at that moment.
 */
#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/physics/CompoundCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

// Starts at the origin and runs along +z, so the z of a hit point equals its distance.
const Ray kForward({0, 0, 0}, {0, 0, 1});

// Three unit boxes along the ray: near (layer 9, face at 4.5), mid (11, 9.5), far (9, 14.5).
class RayPickTest : public PhysicsTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, since the boxes need its world.
    PhysicsTest::SetUp();
    StaticBox("near", {0, 0, 5}, glm::vec3(1), 9);
    StaticBox("mid", {0, 0, 10}, glm::vec3(1), 11);
    StaticBox("far", {0, 0, 15}, glm::vec3(1), 9);
  }
};

struct PickCase {
  uint32_t mask;
  float maxDistance;
  const char* expected;  // none: nullptr
  float distance;
};

TEST_F(RayPickTest, PicksTheNearestColliderOnTheMaskWithinReach) {
  // The rows bracket the limits: the near face at 4.5 is missed with a reach of 4.4 and met with
  // 4.6. A mask for layer 11 sees through the nearer box on layer 9, and a reach of 0 meets
  // nothing.
  const PickCase cases[] = {
      {Layers::kEverything, 50, "near", 4.5f},
      {Layers::Bit(11), 50, "mid", 9.5f},
      {Layers::Bit(9) | Layers::Bit(11), 50, "near", 4.5f},
      {Layers::Bit(12), 50, nullptr, 0},
      {Layers::Bit(9), 4.4f, nullptr, 0},
      {Layers::Bit(9), 4.6f, "near", 4.5f},
      {Layers::Bit(11), 9.0f, nullptr, 0},
      {Layers::Bit(9), Physics::kInfinity, "near", 4.5f},
      {Layers::kEverything, 0, nullptr, 0},
  };
  for (const PickCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "mask " << c.mask << " reach " << c.maxDistance);
    RaycastHit hit;
    bool found = Physics::Raycast(kForward, hit, c.maxDistance, c.mask);
    ASSERT_EQ(found, c.expected != nullptr);
    // A miss leaves no hit to check.
    if (!found) continue;
    EXPECT_EQ(hit.gameObject->name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
    // The normal points out of the face that was met, back towards the start of the ray.
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
    // The boxes have a collider but no Rigidbody.
    EXPECT_EQ(hit.rigidbody, nullptr);
  }
}

TEST_F(RayPickTest, RaycastAllListsEveryColliderNearestFirst) {
  auto hits = Physics::RaycastAll(kForward, 50, Layers::kEverything);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject->name(), "near");
  EXPECT_EQ(hits[1].gameObject->name(), "mid");
  EXPECT_EQ(hits[2].gameObject->name(), "far");
  // On layer 9 the far box starts at 14.5, beyond the reach of 12, and mid is on another layer, so
  // one hit is left.
  EXPECT_EQ(Physics::RaycastAll(kForward, 12, Layers::Bit(9)).size(), 1u);
}

TEST_F(RayPickTest, DefaultMaskSkipsTheIgnoreRaycastLayer) {
  GameObject::Find("near")->SetLayer(Layers::IgnoreRaycast);
  RaycastHit hit;
  // No mask is passed, so the default applies and near drops out although it is still the closest.
  ASSERT_TRUE(Physics::Raycast(kForward, hit));
  EXPECT_EQ(hit.gameObject->name(), "mid");
}

TEST_F(RayPickTest, DisabledDestroyedAndMovedCollidersAreSeenAtOnce) {
  RaycastHit hit;
  GameObject* near = GameObject::Find("near");
  // Switches off the collider alone, while the object stays active. SetActive below takes the
  // whole object out, and both must hide it from the ray.
  near->GetComponent<BoxCollider>()->SetEnabled(false);
  ASSERT_TRUE(Physics::Raycast(kForward, hit, 50, Layers::Bit(9)));
  EXPECT_EQ(hit.gameObject->name(), "far");

  near->GetComponent<BoxCollider>()->SetEnabled(true);
  ASSERT_TRUE(Physics::Raycast(kForward, hit, 50, Layers::Bit(9)));
  EXPECT_EQ(hit.gameObject->name(), "near");

  near->transform().SetPosition({0, 0, 2});  // moved by code, no step in between
  ASSERT_TRUE(Physics::Raycast(kForward, hit, 50, Layers::Bit(9)));
  // The box centre is now at 2, and half its size of 1 brings the face to 1.5.
  EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);

  near->SetActive(false);
  ASSERT_TRUE(Physics::Raycast(kForward, hit, 50, Layers::Bit(9)));
  EXPECT_EQ(hit.gameObject->name(), "far");

  GameObject::Destroy(GameObject::Find("far"));
  // The far box goes at the end of this frame. Near is still inactive, so nothing is left on layer
  // 9.
  Step();
  EXPECT_FALSE(Physics::Raycast(kForward, hit, 50, Layers::Bit(9)));
}

TEST_F(PhysicsTest, HitNamesThePartsColliderItsBodyAndItsObject) {
  // A body made of a ball on the root and a box on a child 3 units ahead.
  Rigidbody* rb = Ball("root", {0, 0, 10});
  rb->SetUseGravity(false);
  GameObject* child = GameObject::Create("nose", &rb->transform());
  // The child sits at z = 7 in the world, so the front of its unit box is at 6.5, ahead of the
  // ball on the root.
  child->transform().SetLocalPosition({0, 0, -3});
  auto* box = child->AddComponent<BoxCollider>();

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kForward, hit, 50, Layers::kEverything));
  EXPECT_EQ(hit.collider, box);
  EXPECT_EQ(hit.gameObject, child);
  // The hit object is the child, but the body is the one on its parent, which the child's collider
  // has joined.
  EXPECT_EQ(hit.rigidbody, rb);
  EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);

  // Runs along z = 10, past the box that spans 6.5 to 7.5, and meets the ball's surface at x =
  // 0.5, a distance of 4.5.
  Ray sideways({5, 0, 10}, {-1, 0, 0});
  ASSERT_TRUE(Physics::Raycast(sideways, hit, 50, Layers::kEverything));
  EXPECT_EQ(hit.collider, rb->gameObject().GetComponent<SphereCollider>());
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

TEST_F(PhysicsTest, CompoundColliderIsOneHitAndFollowsTheObjectScale) {
  ColliderData data;
  ColliderPart a, b;
  a.kind = ColliderPart::Kind::Box;
  a.center = {0, 0, -1};
  b.kind = ColliderPart::Kind::Sphere;
  b.center = {0, 0, 1};
  // For a sphere part this is the radius: 0.5 times the object scale of 2 gives the 1 used below.
  b.size = glm::vec3(0.5f);
  data.parts = {a, b};
  GameObject* o = GameObject::Create("pair");
  o->transform().SetPosition({0, 0, 10});
  o->transform().SetLocalScale(2);
  auto* compound = o->AddComponent<CompoundCollider>();
  compound->SetData(data);

  auto hits = Physics::RaycastAll(kForward, 50, Layers::kEverything);
  // The ray passes through both parts, yet they count as one collider and give one hit, at the
  // nearer part.
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].collider, compound);
  EXPECT_NEAR(hits[0].distance, 10 - 2 - 1, 1e-3f);  // box centre at 8, half size 1
  RaycastHit hit;
  // Comes from the far side, so that the sphere is the first part met.
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 20}, {0, 0, -1}), hit, 50, Layers::kEverything));
  EXPECT_NEAR(hit.distance, 20 - 12 - 1, 1e-3f);  // sphere centre at 12, radius 1
}

}  // namespace
