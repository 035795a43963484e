#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/render/UIDrawList.h"
#include "engine/render/gl/GpuTarget.h"

// The UI's picture kept from one frame to the next, with premultiplied alpha: a list equal to the
// last one drawn (the same triangles and commands, its images at the same versions) need not be
// drawn again, only laid over the screen in one pass. A list that shows a render texture or draws
// with a material of its own can look different while staying equal, so it is never kept.
class UILayer {
 public:
  static bool Keepable(const UIDrawList& list);
  // Whether the kept picture is `list`'s at this size.
  bool Holds(const UIDrawList& list, glm::ivec2 size) const;
  // Binds the layer, cleared to transparent, for `list` to be drawn into, and remembers the list.
  void BeginRedraw(const UIDrawList& list, glm::ivec2 size);
  GLuint texture() const { return target_ ? target_->colorTexture() : 0; }

 private:
  std::unique_ptr<GpuTarget> target_;
  UIDrawList kept_;
  std::vector<uint64_t> versions_;  // of each command's image
};
