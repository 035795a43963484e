/*
 * Packs glyph bitmaps left to right on shelves, trying only the newest page and adding another
 * when the glyph does not fit.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>

#include "engine/render/Image.h"

namespace ui {
namespace {
constexpr int kPadding = 2;  // keeps neighbours out of bilinear sampling
}

bool GlyphAtlas::place(Page& page, int width, int height, glm::ivec2& at) const {
  // On a 1024 page with the cursor at 1000, a glyph 30 wide would reach 1032, so a new shelf
  // starts.
  if (page.cursorX + width + kPadding > pageSize_) {
    page.shelfY += page.shelfHeight + kPadding;
    page.shelfHeight = 0;
    page.cursorX = 0;
  }
  if (page.shelfY + height + kPadding > pageSize_) return false;
  at = {page.cursorX + kPadding, page.shelfY + kPadding};
  page.cursorX += width + kPadding;
  page.shelfHeight = std::max(page.shelfHeight, height);
  return true;
}

GlyphAtlas::Slot GlyphAtlas::Add(const unsigned char* coverage, int width, int height, int pitch) {
  // Whatever passes this check fits on an empty page, so the second place call below cannot fail.
  if (width + 2 * kPadding > pageSize_ || height + 2 * kPadding > pageSize_) return {};
  glm::ivec2 at;
  if (pages_.empty() || !place(pages_.back(), width, height, at)) {
    auto image = std::make_shared<Image>(pageSize_, pageSize_);
    for (size_t i = 0; i < image->pixels.size(); i += 4) image->pixels[i] = image->pixels[i + 1] = image->pixels[i + 2] = 255;
    pages_.push_back({image});
    place(pages_.back(), width, height, at);
  }
  Image& img = *pages_.back().image;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) img.at(at.x + x, at.y + y)[3] = coverage[y * pitch + x];
  ++img.version;
  float s = float(pageSize_);
  // Rows count from the top, so the bottom edge v0 is at.y + height.
  return {pages_.back().image, {at.x / s, (at.y + height) / s, (at.x + width) / s, at.y / s}};
}

}  // namespace ui
