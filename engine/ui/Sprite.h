#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

struct Image;

namespace ui {

// A picture cut out of an atlas image: its rectangle, the 9-slice border that stays unscaled
// when the picture is stretched, and the pivot used when it is shown at its own size.
struct Sprite {
  std::string name;
  std::shared_ptr<const Image> texture;
  glm::vec4 rect{0};    // x, y, width, height in atlas pixels; y counts down from the top row
  glm::vec4 border{0};  // left, bottom, right, top in pixels
  glm::vec2 pivot{0.5f};

  glm::vec2 size() const { return {rect.z, rect.w}; }
  bool hasBorder() const { return border.x + border.y + border.z + border.w > 0; }
  // Texture coordinates (u0, v0, u1, v1) of the rectangle; v = 0 is the atlas image's top row,
  // so v0 belongs to the sprite's bottom edge and v1 to its top edge.
  glm::vec4 uv() const;
};

}  // namespace ui
