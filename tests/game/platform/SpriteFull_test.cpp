/*
 * Checks that a backdrop places and scales itself to fill the camera's view. The fixture sets up a
 * camera and a box with a SpriteFull on it; a single frame then lets the sprite fit itself, in
 * perspective or orthographic view.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/platform/SpriteFull.h"
#include "tests/support/TestWorld.h"

namespace {

class SpriteFullTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    camera = cameraObject->AddComponent<Camera>();
    // The camera starts away from the origin and tilted, so the tests can tell that its position
    // is followed and its tilt is removed.
    cameraObject->transform().SetPosition({2, 3, -10});
    cameraObject->transform().SetEulerAngles({20, 10, 0});
    material = std::make_shared<Material>("Unlit");
    backdrop = GameObject::Create("Backdrop");
    backdrop->AddComponent<MeshFilter>(Primitives::Box({2, 4, 0.01f}));
    // Added before SpriteFull, which is expected to hold this renderer without a frame having run.
    backdrop->AddComponent<MeshRenderer>(material);
    sprite = backdrop->AddComponent<SpriteFull>();
    sprite->distance = 5;
  }
  Camera* camera = nullptr;
  std::shared_ptr<Material> material;
  GameObject* backdrop = nullptr;
  SpriteFull* sprite = nullptr;
};

TEST_F(SpriteFullTest, TakesItsDrawerAndDrawsAfterTheOpaqueObjects) {
  EXPECT_EQ(sprite->spriteRenderer, backdrop->GetComponent<MeshRenderer>());
  EXPECT_EQ(material->renderQueue, 2980);
}

TEST_F(SpriteFullTest, PerspectiveViewIsCoveredAtItsDistance) {
  Step();
  EXPECT_NEAR(glm::length(camera->transform().eulerAngles()), 0, 1e-3) << "the camera looks straight ahead";
  glm::vec3 p = backdrop->transform().position();
  EXPECT_NEAR(p.x, 2, 1e-4);
  EXPECT_NEAR(p.y, 3, 1e-4);
  // The camera is at z -10 and the distance is 5, which gives -5.
  EXPECT_NEAR(p.z, -5, 1e-4) << "distance in front of the camera";
  // Its corners land on the view's corners.
  glm::vec3 corner = camera->WorldToViewportPoint(p + glm::vec3(1, 2, 0) * backdrop->transform().localScale());
  EXPECT_NEAR(corner.x, 1, 1e-3);
  EXPECT_NEAR(corner.y, 1, 1e-3);
}

TEST_F(SpriteFullTest, OrthographicViewFollowsTheScreenShape) {
  camera->orthographic = true;
  camera->orthographicSize = 6;
  Step();
  glm::vec3 s = backdrop->transform().localScale();
  // Half the view height is 6, so the full height is 12 and the mesh, 4 high, needs a scale of 3.
  EXPECT_NEAR(s.y * 4, 12, 1e-3);
  EXPECT_NEAR(s.x * 2, 12.f / float(Screen::height) * float(Screen::width), 1e-3);
}

}  // namespace
