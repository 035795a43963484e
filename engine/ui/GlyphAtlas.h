#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

struct Image;

namespace ui {

// Pages of rasterised glyphs: white pixels whose alpha is the coverage, so that the vertex
// colour tints them. Rows of glyphs are packed on shelves; a full page starts a new one.
class GlyphAtlas {
 public:
  struct Slot {
    std::shared_ptr<const Image> page;
    glm::vec4 uv{0};  // u0, v0 (bottom), u1, v1 (top)
  };
  explicit GlyphAtlas(int pageSize = 1024) : pageSize_(pageSize) {}

  // Copies a coverage bitmap (rows from the top) in; none when it is larger than a page.
  Slot Add(const unsigned char* coverage, int width, int height, int pitch);
  size_t pageCount() const { return pages_.size(); }

 private:
  struct Page {
    std::shared_ptr<Image> image;
    int shelfY = 0, shelfHeight = 0, cursorX = 0;
  };
  bool place(Page& page, int width, int height, glm::ivec2& at) const;

  int pageSize_;
  std::vector<Page> pages_;
};

}  // namespace ui
