/*
 * Fits a flat mesh to the main camera's view again on each late update. Awake moves the material
 * into the backdrop's render queue; LateUpdate measures the mesh and the view, then places and
 * scales the object to match. It also turns the camera to zero rotation, which the placement along
 * +z relies on.
 */
#include "game/platform/SpriteFull.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

void SpriteFull::Awake() {
  spriteRenderer = gameObject().GetComponent<MeshRenderer>();
  if (spriteRenderer)
    if (Material* material = spriteRenderer->sharedMaterial()) material->renderQueue = kRenderQueue;
}

glm::vec2 SpriteFull::ViewSize(const Camera& camera, float distance) {
  if (camera.orthographic) {
    float height = 2 * camera.orthographicSize;
    return {height / float(Screen::height) * float(Screen::width), height};
  }
  // Half the view's height is distance * tan(fov / 2): 60 degrees at distance 1 gives 2 * 0.577 =
  // 1.155.
  float height = 2 * distance * std::tan(glm::radians(camera.fieldOfView) / 2);
  return {height * camera.aspect(), height};
}

glm::vec2 SpriteFull::spriteSize() const {
  auto* filter = gameObject().GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh) return {0, 0};
  // Bounds of the mesh itself, before the object's scale, so each frame's scale is a fresh ratio
  // and does not build on the last one.
  glm::vec3 size = filter->sharedMesh->boundsMax - filter->sharedMesh->boundsMin;
  return {size.x, size.y};
}

void SpriteFull::LateUpdate() {
  Camera* camera = Camera::main();
  glm::vec2 sprite = spriteSize();
  // Both sizes are divisors below, so a missing or empty mesh leaves the object as it was.
  if (!camera || sprite.x <= 0 || sprite.y <= 0) return;
  camera->transform().SetEulerAngles({0, 0, 0});
  glm::vec2 view = ViewSize(*camera, distance);
  glm::vec3 eye = camera->transform().position();
  // With the camera turned straight ahead, "in front" is along +z from wherever it stands.
  transform().SetPosition({eye.x, eye.y, eye.z + distance});
  // z stays 1: the picture is flat anyway, and a zero scale would make its matrix singular.
  transform().SetLocalScale({view.x / sprite.x, view.y / sprite.y, 1});
}
