#pragma once
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/Rect.h"

class GameObject;

namespace ui {

class RectTransform;

// Every element that takes pointer hits, gathered in one walk of the canvases (sorting order,
// then hierarchy order). Code that asks about many screen points in one frame gathers once
// and asks the list, instead of walking the canvases per point.
class PointerTargets {
 public:
  static PointerTargets Gather();

  // The topmost element under the point that takes pointer hits, or none.
  GameObject* Top(glm::vec2 screen) const;
  bool Covers(glm::vec2 screen) const { return Top(screen) != nullptr; }

 private:
  struct Target {
    GameObject* object;
    const RectTransform* rect;
    std::optional<Rect> clip;
  };
  std::vector<Target> targets_;
};

}  // namespace ui
