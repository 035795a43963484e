/*
 * Appends vertices and indices to two shared arrays and cuts the index array into consecutive
 * sections, one for each run of triangles drawn with the same texture. SetTexture picks the
 * section and AddTriangle extends the last one, so the texture has to be set before the triangles
 * that use it.
 */
#include "engine/ui/MeshBuilder.h"

namespace ui {

void MeshBuilder::SetTexture(std::shared_ptr<const Image> texture, uint32_t renderTextureId) {
  if (!sections_.empty()) {
    Section& last = sections_.back();
    if (last.texture == texture && last.renderTextureId == renderTextureId) return;
    // A section without triangles is given the new texture, so setting one twice in a row leaves
    // no empty section.
    if (last.indexCount == 0) {
      last.texture = std::move(texture);
      last.renderTextureId = renderTextureId;
      return;
    }
  }
  sections_.push_back({std::move(texture), renderTextureId, uint32_t(indices_.size()), 0});
}

uint32_t MeshBuilder::AddVertex(glm::vec2 position, glm::vec2 uv, glm::vec4 color) {
  vertices_.push_back({position, uv, color});
  return uint32_t(vertices_.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  if (sections_.empty()) SetTexture(nullptr);
  indices_.insert(indices_.end(), {a, b, c});
  sections_.back().indexCount += 3;
}

void MeshBuilder::AddQuad(glm::vec2 lo, glm::vec2 hi, glm::vec4 uv, glm::vec4 color) {
  uint32_t a = AddVertex(lo, {uv.x, uv.y}, color);
  uint32_t b = AddVertex({lo.x, hi.y}, {uv.x, uv.w}, color);
  uint32_t c = AddVertex(hi, {uv.z, uv.w}, color);
  uint32_t d = AddVertex({hi.x, lo.y}, {uv.z, uv.y}, color);
  // The two triangles share the diagonal from the low corner a to the high corner c.
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

void MeshBuilder::Clear() {
  vertices_.clear();
  indices_.clear();
  sections_.clear();
}

}  // namespace ui
