/*
 * Converts points between world, viewport and screen space and keeps the list of enabled cameras.
 * World points go through the view and projection matrices to the viewport, then through the
 * camera's pixel rectangle to the screen. The way back unprojects a viewport point onto the near
 * and far planes, and both world points and rays are built from that pair. Matrices and rectangles
 * are computed anew on each call, so changed settings take effect at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/RenderTexture.h"

namespace {

std::vector<Camera*>& registry() {
  // Never destroyed: the scene outlives static destructors and still unregisters at exit.
  static auto* cameras = new std::vector<Camera*>;
  return *cameras;
}

}  // namespace

Camera* Camera::main() {
  auto& all = registry();
  for (Camera* c : all)
    if (c->gameObject().tag() == "MainCamera") return c;
  return all.empty() ? nullptr : all.front();
}

const std::vector<Camera*>& Camera::allCameras() { return registry(); }

// The list is in order of enabling, so a camera that is disabled and enabled again moves to the
// end; this affects which one main() finds first.
void Camera::OnEnable() { registry().push_back(this); }

void Camera::OnDisable() { std::erase(registry(), this); }

glm::ivec2 Camera::targetSize() const {
  if (targetTexture) return {targetTexture->width(), targetTexture->height()};
  return {Screen::width, Screen::height};
}

// A rect of {0.5, 0, 0.5, 1} on a 1920x1080 target gives {960, 0, 960, 1080}, the right half.
glm::vec4 Camera::pixelRect() const {
  glm::vec2 size = targetSize();
  return {rect.x * size.x, rect.y * size.y, rect.z * size.x, rect.w * size.y};
}

// Zero means no override. A rectangle without height gives 1 instead of a division by zero.
float Camera::aspect() const {
  if (aspectOverride_ > 0) return aspectOverride_;
  glm::vec4 r = pixelRect();
  return r.w > 0 ? r.z / r.w : 1.0f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
  // Our camera looks along +z of its transform; GL's looks along -z: mirror z after the inverse pose.
  const Transform& t = transform();
  // Only position and rotation enter the pose; the transform's scale does not affect the view.
  glm::mat4 pose = glm::translate(glm::mat4(1), t.position()) * glm::mat4_cast(t.rotation());
  return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(pose);
}

// With orthographicSize 5 and aspect 2 the view spans -10..10 across and -5..5 up.
glm::mat4 Camera::projectionMatrix() const {
  float a = aspect();
  if (orthographic) {
    float h = orthographicSize, w = h * a;
    return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return glm::perspective(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
}

// The returned z is the distance along the camera's forward axis, not the projected depth. In
// perspective, clip.w is 0 for a point in the camera's own plane, which must not be divided by.
glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  glm::vec4 clip = viewProjectionMatrix() * glm::vec4(world, 1);
  glm::vec3 ndc = clip.w != 0 ? glm::vec3(clip) / clip.w : glm::vec3(clip);
  float distance = glm::dot(world - transform().position(), transform().forward());
  return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, distance};
}

// Runs the projection backwards at the two ends of GL's depth range, -1 and 1. The division by w
// undoes the perspective.
void Camera::nearFar(const glm::vec3& viewport, glm::vec3& nearPoint, glm::vec3& farPoint) const {
  glm::mat4 inverse = glm::inverse(viewProjectionMatrix());
  auto unproject = [&](float ndcZ) {
    glm::vec4 p = inverse * glm::vec4(viewport.x * 2 - 1, viewport.y * 2 - 1, ndcZ, 1);
    return glm::vec3(p) / p.w;
  };
  nearPoint = unproject(-1);
  farPoint = unproject(1);
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  glm::vec3 n, f;
  nearFar(viewport, n, f);
  // Depth grows linearly along the line from the near to the far plane, for both projections.
  float t = (viewport.z - nearClipPlane) / (farClipPlane - nearClipPlane);
  // With near 1, far 11 and viewport.z 6, t is 0.5, halfway between the planes. A z outside the
  // planes extrapolates along the same line.
  return n + (f - n) * t;
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
  glm::vec4 r = pixelRect();
  return {r.z > 0 ? (screen.x - r.x) / r.z : 0, r.w > 0 ? (screen.y - r.y) / r.w : 0, screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
  glm::vec4 r = pixelRect();
  return {r.x + viewport.x * r.z, r.y + viewport.y * r.w, viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// The ray starts on the near plane, not at the camera's position.
Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
  glm::vec3 n, f;
  nearFar(viewport, n, f);
  return Ray(n, f - n);
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

// Adding an effect twice keeps its first place in the order.
void Camera::AddImageEffect(ImageEffect* effect) {
  if (std::find(effects_.begin(), effects_.end(), effect) == effects_.end()) effects_.push_back(effect);
}

void Camera::RemoveImageEffect(ImageEffect* effect) { std::erase(effects_, effect); }
