/*
 * Samples five points on an object, turns each into a screen position and casts a ray back into
 * the field, stopping at the first that hits the object itself. That point is returned as the
 * place to touch. If none does, the result tells whether some ray met another object or no point
 * could be tried with a hit.
 */
#include "game/field/ItemReach.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerTargets.h"
#include "game/field/FieldLayers.h"
#include "game/field/ItemBase.h"

namespace {

constexpr float kTouchDistance = 50;

}  // namespace

ItemReach::Result ItemReach::Check(ItemBase& item, Camera& camera, const ui::PointerTargets& screen) {
  GameObject& object = item.gameObject();
  if (!object.activeInHierarchy() || object.layer() != FieldLayers::Item) return {};
  Transform& view = camera.transform();
  glm::vec3 centre = item.transform().position();
  // A scale of 2 gives offsets of 0.5. They follow the camera's right and up axes, so the points
  // spread over the screen however the object is turned.
  float half = 0.25f * item.transform().lossyScale().x;
  const std::array<glm::vec3, 5> points = {centre, centre + view.right() * half, centre - view.right() * half,
                                           centre + view.up() * half, centre - view.up() * half};
  bool covered = false;
  for (const glm::vec3& world : points) {
    glm::vec3 p = camera.WorldToScreenPoint(world);
    if (p.x < 0 || p.y < 0 || p.x > float(Screen::width) || p.y > float(Screen::height)) continue;
    if (screen.Covers({p.x, p.y})) continue;
    RaycastHit hit;
    if (!Physics::Raycast(camera.ScreenPointToRay(p), hit, kTouchDistance, Layers::Bit(FieldLayers::Item))) continue;
    if (hit.gameObject && hit.gameObject->GetComponentInParent<ItemBase>() == &item)
      return {Reach::Touchable, glm::vec2(p.x, p.y)};
    // Set only when the ray hit something else; a ray that hits nothing does not count as covered.
    covered = true;
  }
  return {covered ? Reach::Covered : Reach::Outside, std::nullopt};
}

ItemReach::Result ItemReach::Check(ItemBase& item, Camera& camera) {
  return Check(item, camera, ui::PointerTargets::Gather());
}

const char* ItemReach::Name(Reach reach) {
  switch (reach) {
    case Reach::Touchable: return "touchable";
    case Reach::Covered: return "covered";
    case Reach::Outside: return "outside the touch area";
    case Reach::NotLoose: return "not loose";
  }
  return "?";
}
