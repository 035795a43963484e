/*
 * Checks how transforms turn Euler angles into axes, derive a child's world pose from its parent,
 * and keep their links through reparenting, lookup and sibling moves. The tests build small trees
 * with GameObject::Create, change them and read the result back at once, with no frame run in
 * between. Poses are compared with a tolerance because rotations leave rounding errors, while
 * links between transforms are compared as exact pointers.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/TestWorld.h"

namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public WorldTest {};

TEST_F(TransformTest, EulerOrderIsZThenXThenY) {
  GameObject* o = GameObject::Create("o");
  o->transform().SetLocalEulerAngles({90, 0, 0});
  ExpectNear(o->transform().forward(), {0, -1, 0});  // pitching 90 looks down
  o->transform().SetLocalEulerAngles({0, 90, 0});
  ExpectNear(o->transform().forward(), {1, 0, 0});  // turning 90 looks right
  o->transform().SetLocalEulerAngles({0, 0, 90});
  ExpectNear(o->transform().right(), {0, 1, 0});  // rolling 90 tips right up
  // z first, then x, then y: up of (90, 90, 0) = Ry(90) * Rx(90) * up
  o->transform().SetLocalEulerAngles({90, 90, 0});
  // Rx(90) takes up (0, 1, 0) to (0, 0, 1) and Ry(90) takes that on to (1, 0, 0). With y applied
  // before x, up would end at (0, 0, 1), so this case tells the two orders apart.
  ExpectNear(o->transform().up(), {1, 0, 0});
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
  const glm::vec3 cases[] = {{10, 20, 30}, {350, 5, 200}, {45, 300, 0}, {0, 0, 0}, {80, 170, 10}};
  GameObject* o = GameObject::Create("o");
  for (glm::vec3 e : cases) {
    o->transform().SetLocalEulerAngles(e);
    glm::quat q = o->transform().localRotation();
    o->transform().SetLocalEulerAngles(o->transform().localEulerAngles());
    // Compares rotations and not angles, since different angle triples can describe the same turn.
    // A quaternion and its negative are also the same rotation, hence the absolute value of the
    // dot product.
    EXPECT_NEAR(std::abs(glm::dot(q, o->transform().localRotation())), 1.f, 1e-5f) << e.x << "," << e.y << "," << e.z;
  }
}

TEST_F(TransformTest, ChildFollowsParentPose) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent);
  parent->transform().SetPosition({1, 2, 3});
  parent->transform().SetLocalEulerAngles({0, 90, 0});
  parent->transform().SetLocalScale(2);
  child->transform().SetLocalPosition({0, 0, 1});
  // The local offset (0, 0, 1) is scaled to (0, 0, 2), turned by 90 about y to (2, 0, 0), then
  // moved by (1, 2, 3) to (3, 2, 3).
  ExpectNear(child->transform().position(), {3, 2, 3});
  ExpectNear(child->transform().forward(), {1, 0, 0});
  ExpectNear(child->transform().lossyScale(), {2, 2, 2});
  ExpectNear(parent->transform().InverseTransformPoint(child->transform().position()), {0, 0, 1});
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocal) {
  GameObject* a = GameObject::Create("a");
  a->transform().SetPosition({5, 0, 0});
  a->transform().SetLocalEulerAngles({0, 45, 0});
  GameObject* b = GameObject::Create("b");
  b->transform().SetPosition({1, 1, 1});
  // With true the world pose stays and the local values are worked out anew against the new
  // parent.
  b->transform().SetParent(&a->transform(), true);
  ExpectNear(b->transform().position(), {1, 1, 1});
  GameObject* c = GameObject::Create("c");
  c->transform().SetLocalPosition({1, 0, 0});
  c->transform().SetParent(&a->transform(), false);
  ExpectNear(c->transform().localPosition(), {1, 0, 0});
  // The kept local offset is now read in a's frame: turned by 45 degrees, x becomes 5 + 0.707,
  // about 5.71.
  EXPECT_NE(c->transform().position().x, 1.f);
}

TEST_F(TransformTest, ParentingCannotMakeACycle) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b", a);
  // b already hangs under a, so this request would close a loop. It has to leave both links as
  // they were.
  a->transform().SetParent(&b->transform());
  EXPECT_EQ(a->transform().parent(), nullptr);
  EXPECT_EQ(b->transform().parent(), &a->transform());
}

TEST_F(TransformTest, FindByPathAndByName) {
  GameObject* root = GameObject::Create("Root");
  GameObject* box = GameObject::Create("Box", root);
  GameObject* slot = GameObject::Create("Slot3", box);
  EXPECT_EQ(root->transform().Find("Box/Slot3"), &slot->transform());
  EXPECT_EQ(root->transform().Find("Box/Nope"), nullptr);
  EXPECT_EQ(root->transform().FindDeep("Slot3"), &slot->transform());
  EXPECT_EQ(GameObject::Find("Root/Box/Slot3"), slot);
  // A bare name finds an object at any depth, while the path above starts with the name of the top
  // object.
  EXPECT_EQ(GameObject::Find("Slot3"), slot);
  // The slot's own active flag is untouched; it drops out of the search because its parent is
  // inactive.
  box->SetActive(false);
  EXPECT_EQ(GameObject::Find("Slot3"), nullptr);  // only active objects are found by name
}

TEST_F(TransformTest, SiblingOrder) {
  GameObject* root = GameObject::Create("Root");
  GameObject* a = GameObject::Create("a", root);
  GameObject* b = GameObject::Create("b", root);
  GameObject* c = GameObject::Create("c", root);
  c->transform().SetAsFirstSibling();
  EXPECT_EQ(root->transform().GetChild(0), &c->transform());
  // The order is now c, a, b. Moving a to the end below makes it c, b, a, which leaves b at index
  // 1.
  EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
  a->transform().SetAsLastSibling();
  EXPECT_EQ(root->transform().GetChild(2), &a->transform());
  EXPECT_EQ(b->transform().GetSiblingIndex(), 1);
}

}  // namespace
