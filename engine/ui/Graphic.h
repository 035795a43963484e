#pragma once
#include <glm/vec4.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/MeshBuilder.h"

class Material;

namespace ui {

class RectTransform;

// What a graphic is drawn with, besides its own settings.
struct PopulateContext {
  float canvasScale = 1;  // screen pixels per layout unit
};

// Something drawn in a UI element's rectangle. color is the element's own colour; tint is a
// second multiplier that widgets use for pressed and disabled feedback, so the two never fight.
// raycastTarget: whether the element takes pointer hits. material: none for the plain UI
// shader, else a UI shader of the renderer ("UI/Spotlight") with its properties.
class Graphic : public Component {
 public:
  glm::vec4 color{1};
  glm::vec4 tint{1};
  bool raycastTarget = true;
  std::shared_ptr<Material> material;

  RectTransform& rectTransform() const;
  glm::vec4 drawColor() const { return color * tint; }

  // Fills the mesh in local coordinates (origin at the pivot).
  virtual void Populate(MeshBuilder& mesh, const PopulateContext& context) = 0;
};

}  // namespace ui
