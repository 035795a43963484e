/*
 * Looks only at the first UI command and gives up at the first condition that fails. Cheap checks
 * on the command come first, then colour and bounds, then the shape of the two triangles.
 */
#include "engine/render/UIDrawList.h"

#include <array>
#include <bit>
#include <glm/common.hpp>

std::optional<glm::vec4> ScreenFill(const UIDrawList& list, glm::ivec2 screen) {
  if (list.commands.empty()) return std::nullopt;
  const UIDrawCommand& c = list.commands.front();
  // The sum is done in size_t so that a large firstIndex cannot wrap around in 32 bits.
  if (c.texture || c.material || c.renderTextureId || c.indexCount != 6 || size_t(c.firstIndex) + 6 > list.indices.size())
    return std::nullopt;
  if (c.clip && (c.clipRect.x > 0 || c.clipRect.y > 0 || c.clipRect.x + c.clipRect.z < screen.x ||
                 c.clipRect.y + c.clipRect.w < screen.y))
    return std::nullopt;
  std::array<const UIVertex*, 6> v{};
  for (size_t i = 0; i < 6; ++i) {
    uint32_t index = list.indices[c.firstIndex + i];
    if (index >= list.vertices.size()) return std::nullopt;
    v[i] = &list.vertices[index];
  }
  glm::vec2 lo = v[0]->position, hi = v[0]->position;
  for (const UIVertex* p : v) {
    lo = glm::min(lo, p->position);
    hi = glm::max(hi, p->position);
    if (p->color != v[0]->color) return std::nullopt;
  }
  if (v[0]->color.a < 1 || lo.x > 0 || lo.y > 0 || hi.x < screen.x || hi.y < screen.y) return std::nullopt;
  // Two triangles, each on three corners of the rectangle, leaving out opposite corners.
  int left[2] = {0, 0};
  for (int t = 0; t < 2; ++t) {
    unsigned seen = 0;
    for (int k = 0; k < 3; ++k) {
      glm::vec2 p = v[size_t(t * 3 + k)]->position;
      if ((p.x != lo.x && p.x != hi.x) || (p.y != lo.y && p.y != hi.y)) return std::nullopt;
      // Numbers the corners 0 to 3: bit 0 is the right side, bit 1 the top.
      seen |= 1u << ((p.x == hi.x) + 2 * (p.y == hi.y));
    }
    if (std::popcount(seen) != 3) return std::nullopt;
    // The corner this triangle leaves out: seen 0111 leaves bit 3, so 3.
    left[t] = std::countr_zero(~seen & 15u);
  }
  // Opposite corners are 0 and 3 or 1 and 2, the only pairs that add up to 3. Any other pair would
  // leave part of the rectangle uncovered.
  if (left[0] + left[1] != 3) return std::nullopt;
  return glm::clamp(v[0]->color, glm::vec4(0), glm::vec4(1));
}
