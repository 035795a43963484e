/*
 * Converts a sprite's pixel rectangle to texture coordinates, falling back to the full 0..1 range
 * without a usable image.
 */
#include "engine/ui/Sprite.h"

#include "engine/render/Image.h"

namespace ui {

glm::vec4 Sprite::uv() const {
  if (!texture || texture->empty()) return {0, 0, 1, 1};
  float w = float(texture->width), h = float(texture->height);
  // A 64x64 sprite at (128, 0) in a 256x128 image gives (0.5, 0.5, 0.75, 0).
  return {rect.x / w, (rect.y + rect.w) / h, (rect.x + rect.z) / w, rect.y / h};
}

}  // namespace ui
