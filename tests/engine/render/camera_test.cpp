/*
 * Tests how a camera maps points between world, screen and viewport space, and how its pixel size,
 * aspect and the main camera are chosen. One set runs over a table of orthographic and perspective
 * cameras and converts points there and back, so it needs no pixel values worked out beforehand.
 * The other set compares with numbers that follow by hand from the size and angle. The screen size
 * is shared static state, so a test that expects certain pixels sets it first.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "tests/support/TestWorld.h"

namespace {

struct CameraCase {
  const char* name;
  bool orthographic;
  glm::vec3 position;
  glm::vec3 euler;
  glm::vec4 rect;
};

const CameraCase kCameras[] = {
    {"ortho looking down the field", true, {0, 20, -18}, {56, 0, 0}, {0, 0, 1, 1}},
    {"ortho turned and rolled", true, {3, 4, 5}, {20, 130, 15}, {0, 0, 1, 1}},
    {"perspective ahead", false, {0, 1, -10}, {0, 0, 0}, {0, 0, 1, 1}},
    {"perspective from above, half viewport", false, {-2, 12, -6}, {60, -30, 0}, {0.5f, 0.25f, 0.5f, 0.5f}},
};

class CameraTest : public WorldTest, public ::testing::WithParamInterface<CameraCase> {
 protected:
  // The clip planes at 0.5 and 200 leave room for the depths of 7 to 25 that the tests use.
  Camera* make(const CameraCase& c) {
    GameObject* go = GameObject::Create("Camera");
    Camera* cam = go->AddComponent<Camera>();
    cam->orthographic = c.orthographic;
    cam->orthographicSize = 6;
    cam->fieldOfView = 50;
    cam->nearClipPlane = 0.5f;
    cam->farClipPlane = 200;
    cam->rect = c.rect;
    go->transform().SetPosition(c.position);
    go->transform().SetEulerAngles(c.euler);
    return cam;
  }
};

void expectNear(const glm::vec3& a, const glm::vec3& b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_P(CameraTest, WorldToScreenAndBackIsTheSamePoint) {
  Screen::width = 720;
  Screen::height = 1280;
  Camera* cam = make(GetParam());
  const Transform& t = cam->transform();
  for (glm::vec3 offset : {glm::vec3(0, 0, 10), glm::vec3(2, -1.5f, 25), glm::vec3(-3, 2, 7)}) {
    // The point is built along the camera's own axes, so its depth is known to be offset.z however
    // the camera is turned or rolled.
    glm::vec3 world = t.position() + t.right() * offset.x + t.up() * offset.y + t.forward() * offset.z;
    glm::vec3 screen = cam->WorldToScreenPoint(world);
    EXPECT_NEAR(screen.z, offset.z, 1e-3f) << "z is the distance in front of the camera";
    expectNear(cam->ScreenToWorldPoint(screen), world, 2e-3f);
    glm::vec3 viewport = cam->WorldToViewportPoint(world);
    // The tolerance is wider in pixels than in viewport units, because screen values run up to
    // 1280 and a float keeps fewer decimals there.
    expectNear(cam->ViewportToScreenPoint(viewport), screen, 1e-2f);
    expectNear(cam->ScreenToViewportPoint(screen), viewport, 1e-4f);
  }
}

TEST_P(CameraTest, ScreenPointToRayPassesThroughThePointItCameFrom) {
  Camera* cam = make(GetParam());
  glm::vec3 world = cam->transform().position() + cam->transform().forward() * 15.0f + cam->transform().right() * 1.0f;
  glm::vec3 screen = cam->WorldToScreenPoint(world);
  Ray ray = cam->ScreenPointToRay(screen);
  // The ray may start anywhere on its line, so the point's distance along it is found by
  // projection. That works because the direction has length 1, which is checked last.
  float along = glm::dot(world - ray.origin, ray.direction);
  EXPECT_GT(along, 0);
  expectNear(ray.GetPoint(along), world, 2e-3f);
  EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cameras, CameraTest, ::testing::ValuesIn(kCameras),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so other
                           // characters are replaced: "perspective ahead" becomes
                           // "perspective_ahead". The cast is needed because isalnum() is
                           // undefined for negative char values.
                           std::string n = info.param.name;
                           for (char& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

class CameraBasics : public WorldTest {};

TEST_F(CameraBasics, ViewportCornersAndCentreOfAnOrthographicCamera) {
  Screen::width = 720;
  Screen::height = 1280;
  Camera* cam = GameObject::Create("Cam")->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 6;
  // Looking along +z from the origin: right is +x, up is +y.
  expectNear(cam->ViewportToWorldPoint({0.5f, 0.5f, 10}), {0, 0, 10}, 1e-4f);
  // The size of 6 is half the height of the view. Half the width is 6 * 720 / 1280 = 3.375, so the
  // top right corner lies at (3.375, 6).
  expectNear(cam->ViewportToWorldPoint({1, 1, 10}), {6 * 720.0f / 1280.0f, 6, 10}, 1e-4f);
  expectNear(cam->WorldToScreenPoint({0, -6, 3}), {360, 0, 3}, 1e-3f);
  EXPECT_NEAR(cam->aspect(), 0.5625f, 1e-6f);
}

TEST_F(CameraBasics, PerspectivePointsFurtherAwayMoveTowardsTheCentre) {
  Camera* cam = GameObject::Create("Cam")->AddComponent<Camera>();
  glm::vec3 nearPoint = cam->WorldToViewportPoint({1, 1, 5});
  glm::vec3 farPoint = cam->WorldToViewportPoint({1, 1, 50});
  // Both points are 1 to the right, but the second is ten times as far away, so its distance from
  // the centre at 0.5 shrinks to a tenth.
  EXPECT_GT(nearPoint.x, farPoint.x);
  EXPECT_GT(farPoint.x, 0.5f);
}

TEST_F(CameraBasics, ATargetTextureSetsThePixelSize) {
  Camera* cam = GameObject::Create("Cam")->AddComponent<Camera>();
  cam->targetTexture = std::make_shared<RenderTexture>(512, 256);
  cam->rect = {0.5f, 0, 0.5f, 1};
  // The rect is in fractions of the texture: x is 0.5 * 512 = 256, and the right half is 256 by
  // 256, hence an aspect of 1. The screen size plays no part.
  EXPECT_EQ(cam->pixelRect(), glm::vec4(256, 0, 256, 256));
  EXPECT_NEAR(cam->aspect(), 1, 1e-6f);
  cam->SetAspect(2);
  EXPECT_NEAR(cam->aspect(), 2, 1e-6f);
  cam->ResetAspect();
  EXPECT_NEAR(cam->aspect(), 1, 1e-6f);
}

TEST_F(CameraBasics, MainIsTheFirstEnabledCameraTaggedMainCameraElseTheFirst) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* first = GameObject::Create("First")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), first);
  GameObject* tagged = GameObject::Create("Tagged");
  tagged->SetTag("MainCamera");
  Camera* main = tagged->AddComponent<Camera>();
  // The tag wins over age: the first camera is older, but the tagged one is taken for as long as
  // it is active.
  EXPECT_EQ(Camera::main(), main);
  tagged->SetActive(false);
  EXPECT_EQ(Camera::main(), first);
  GameObject::DestroyImmediate(&first->gameObject());
  // The tagged camera still exists but is inactive, so it does not count and there is no main
  // camera left.
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
