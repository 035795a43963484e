/*
 * Turns UTF-8 text into coverage masks with FreeType, grows masks for outlines and blends them
 * onto a canvas. Render decodes the text, collects glyph bitmaps along a moving pen, then joins
 * them in one mask cropped to the ink. Masks hold no colour; FillMask asks the shader for it at
 * each covered pixel. Dilate keeps the mask's size, so room for an outline has to be requested
 * from Render as padding first.
 */
#include "Text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

std::vector<char32_t> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < text.size();) {
    auto byte = uint8_t(text[i]);
    // The lead byte tells how many continuation bytes follow, and the shifted mask strips its
    // length bits. E2 82 AC gives extra = 2, then c runs 2, 130, 8364, which is U+20AC.
    int extra = byte < 0x80 ? 0 : byte < 0xE0 ? 1 : byte < 0xF0 ? 2 : 3;
    char32_t c = extra == 0 ? byte : byte & (0x3F >> extra);
    for (int k = 1; k <= extra && i + size_t(k) < text.size(); ++k) c = (c << 6) | (uint8_t(text[i + size_t(k)]) & 0x3F);
    out.push_back(c);
    i += size_t(extra) + 1;
  }
  return out;
}

Font::Font(const std::string& path) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType failed to start");
  // The destructor does not run when a constructor throws, so the library is released here by
  // hand.
  if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
    FT_Done_FreeType(library);
    throw std::runtime_error("cannot load font " + path);
  }
  library_ = library;
  face_ = face;
}

Font::~Font() {
  // The face goes first, because closing the library also destroys the faces it still owns.
  FT_Done_Face(static_cast<FT_Face>(face_));
  FT_Done_FreeType(static_cast<FT_Library>(library_));
}

namespace {

struct Glyph {
  int left = 0, top = 0;  // pixel position of the bitmap's top-left, y down from the baseline
  Mask bitmap;
};

}  // namespace

Mask Font::Render(std::string_view utf8, float pixelSize, int pad) const {
  auto face = static_cast<FT_Face>(face_);
  FT_Set_Pixel_Sizes(face, 0, FT_UInt(std::lround(pixelSize)));
  std::vector<Glyph> glyphs;
  // Counted in 1/64 pixel, so a pen of 1000 puts the glyph origin at pixel 15.
  long pen = 0;  // 26.6
  FT_UInt previous = 0;
  for (char32_t c : DecodeUtf8(utf8)) {
    FT_UInt index = FT_Get_Char_Index(face, c);
    if (previous && index && FT_HAS_KERNING(face)) {
      FT_Vector kern;
      FT_Get_Kerning(face, previous, index, FT_KERNING_DEFAULT, &kern);
      pen += kern.x;
    }
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) continue;
    FT_GlyphSlot slot = face->glyph;
    Glyph g{int(pen >> 6) + slot->bitmap_left, -slot->bitmap_top, Mask(int(slot->bitmap.width), int(slot->bitmap.rows))};
    // FreeType reuses the slot for the next glyph, so the pixels are copied out now; rows lie
    // pitch bytes apart, which can differ from the width.
    for (int y = 0; y < g.bitmap.height; ++y)
      for (int x = 0; x < g.bitmap.width; ++x)
        g.bitmap.at(x, y) = float(slot->bitmap.buffer[y * slot->bitmap.pitch + x]) / 255.0f;
    glyphs.push_back(std::move(g));
    pen += slot->advance.x;
    previous = index;
  }
  int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
  for (const Glyph& g : glyphs) {
    if (g.bitmap.width == 0) continue;
    x0 = std::min(x0, g.left);
    y0 = std::min(y0, g.top);
    x1 = std::max(x1, g.left + g.bitmap.width);
    y1 = std::max(y1, g.top + g.bitmap.height);
  }
  // Without any ink, as for an empty string or only spaces, the bounds still hold their start
  // values.
  if (x0 > x1) return Mask(2 * pad, 2 * pad);
  Mask out(x1 - x0 + 2 * pad, y1 - y0 + 2 * pad);
  for (const Glyph& g : glyphs)
    for (int y = 0; y < g.bitmap.height; ++y)
      for (int x = 0; x < g.bitmap.width; ++x) {
        float& v = out.at(g.left - x0 + pad + x, g.top - y0 + pad + y);
        v = std::min(1.0f, v + g.bitmap.at(x, y));
      }
  return out;
}

Mask Dilate(const Mask& mask, float radius) {
  int r = int(std::ceil(radius)) + 1;
  struct Offset {
    int dx, dy;
    float weight;
  };
  std::vector<Offset> disc;
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx) {
      // Full weight up to radius - 0.5, fading to zero at radius + 0.5: with radius 2, distance 1
      // weighs 1, distance 2 weighs 0.5 and distance 3 drops out.
      float w = Clamp01(radius + 0.5f - std::hypot(float(dx), float(dy)));
      if (w > 0) disc.push_back({dx, dy, w});
    }
  Mask out(mask.width, mask.height);
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x) {
      float best = 0;
      for (const Offset& o : disc) {
        int sx = x + o.dx, sy = y + o.dy;
        if (sx < 0 || sy < 0 || sx >= mask.width || sy >= mask.height) continue;
        best = std::max(best, mask.at(sx, sy) * o.weight);
        if (best >= 1.0f) break;
      }
      out.at(x, y) = best;
    }
  return out;
}

void FillMask(Canvas& canvas, const Mask& mask, int x, int y, const Shader& shader) {
  for (int j = 0; j < mask.height; ++j)
    for (int i = 0; i < mask.width; ++i) {
      int cx = x + i, cy = y + j;
      float c = mask.at(i, j);
      if (c <= 0 || cx < 0 || cy < 0 || cx >= canvas.width || cy >= canvas.height) continue;
      BlendOver(canvas, cx, cy, shader(float(cx) + 0.5f, float(cy) + 0.5f), c);
    }
}
