#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/UIDrawList.h"

namespace ui {

// The triangles of one graphic in its local coordinates, in sections by texture.
class MeshBuilder {
 public:
  struct Section {
    std::shared_ptr<const Image> texture;
    uint32_t renderTextureId = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  // Triangles added from now on use this texture (none: plain colour).
  void SetTexture(std::shared_ptr<const Image> texture, uint32_t renderTextureId = 0);
  uint32_t AddVertex(glm::vec2 position, glm::vec2 uv, glm::vec4 color);
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  // An axis-aligned quad; uv = (u0, v0, u1, v1) at the low and high corners.
  void AddQuad(glm::vec2 lo, glm::vec2 hi, glm::vec4 uv, glm::vec4 color);
  void Clear();

  const std::vector<UIVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<Section>& sections() const { return sections_; }
  bool empty() const { return indices_.empty(); }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Section> sections_;
};

}  // namespace ui
