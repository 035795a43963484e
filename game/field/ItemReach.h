#pragma once
#include <optional>

#include <glm/vec2.hpp>

class Camera;
class ItemBase;
namespace ui {
class PointerTargets;
}

// Whether a touch reaches a loose object. It tries the screen point of the object's centre
// and of four points half its size away: a point counts when no screen element covers it
// and its ray from the camera hits this object first.
namespace ItemReach {

enum class Reach {
  Touchable,  // a point reaches it
  Covered,    // other objects lie over every point on the screen
  Outside,    // every point is off the screen or under a screen element (the HUD)
  NotLoose,   // hidden, held or parked in the box
};

struct Result {
  Reach reach = Reach::NotLoose;
  std::optional<glm::vec2> point;  // where to touch, when Touchable
};

// `screen` is the screen's pointer targets, gathered once for a pass over many objects.
Result Check(ItemBase& item, Camera& camera, const ui::PointerTargets& screen);
Result Check(ItemBase& item, Camera& camera);
const char* Name(Reach reach);

}  // namespace ItemReach
