#pragma once
#include <cstdint>
#include <memory>

#include "engine/ui/Graphic.h"

struct Image;

namespace ui {

// A whole texture in the element's rectangle: a picture, or an image the renderer draws
// itself (a render texture, by its id; it wins over the texture when set).
class RawImage : public Cloneable<RawImage, Graphic> {
 public:
  std::shared_ptr<const ::Image> texture;
  uint32_t renderTextureId = 0;
  glm::vec4 uvRect{0, 0, 1, 1};  // x, y, width, height of the part shown, from the picture's bottom-left

  void Populate(MeshBuilder& mesh, const PopulateContext& context) override;
};

}  // namespace ui
