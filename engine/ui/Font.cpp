/*
 * Opens font faces with FreeType and rasterises glyphs on first request into the font's atlas,
 * then serves them from a cache. A loader registered with Resources leads to LoadFile. A face has
 * one current pixel size shared by all calls, so metrics, kerning and rasterising each set it
 * before reading anything that depends on size.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <unordered_map>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/GlyphAtlas.h"

namespace ui {
namespace {

// One library serves every font. It is null when FreeType fails to start, which LoadFile checks.
FT_Library library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l)) Log::Error("Font: FreeType did not start");
    return l;
  }();
  return lib;
}

std::shared_ptr<Font> loadResource(const std::string& path) {
  auto file = Files::FindAsset(path, {".ttf", ".otf", ".ttc"});
  if (!file) {
    Log::Warning("Font: no font at " + path);
    return nullptr;
  }
  return Font::LoadFile(*file);
}

// The initialiser is there for its side effect: it registers the loader during static
// initialisation.
const bool registered = [] {
  Resources::RegisterLoader<Font>(loadResource);
  return true;
}();

// The character fills the low 32 bits, the size bits 32 to 47 and the outline bits 48 to 63, so
// sizes must fit in 16 bits to stay distinct.
uint64_t glyphKey(char32_t c, int pixelSize, int outline) {
  return uint64_t(c) | uint64_t(pixelSize & 0xFFFF) << 32 | uint64_t(outline & 0xFFFF) << 48;
}

}  // namespace

struct Font::Impl {
  std::vector<unsigned char> bytes;  // FreeType reads the face from here while it lives
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
  int currentSize = 0;
  GlyphAtlas atlas;
  std::unordered_map<uint64_t, Glyph> glyphs;

  // Runs before the members are destroyed, so the face is closed while its bytes still exist.
  ~Impl() {
    if (stroker) FT_Stroker_Done(stroker);
    if (face) FT_Done_Face(face);
  }
  void setSize(int pixelSize) {
    if (pixelSize == currentSize) return;
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize));
    currentSize = pixelSize;
  }
  Glyph rasterise(char32_t c, int pixelSize, int outline);
};

// On failure returns a glyph without a page, which GetGlyph caches like any other.
Glyph Font::Impl::rasterise(char32_t c, int pixelSize, int outline) {
  Glyph out;
  setSize(pixelSize);
  if (FT_Load_Char(face, c, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT)) return out;
  // FreeType counts in 64ths of a pixel: 640 is 10 pixels. Read before stroking, so an outline
  // does not widen the spacing.
  out.advance = float(face->glyph->advance.x) / 64.f;
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(face->glyph, &glyph)) return out;
  if (outline > 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
    // The stroke replaces the letter by a band reaching this radius to each side of its contour;
    // the interior is not filled.
    FT_Stroker_Set(stroker, FT_Fixed(outline * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_Stroke(&glyph, stroker, 1);
  }
  // The final 1 frees the source glyph and puts the bitmap glyph in its place, leaving one glyph
  // to release below.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
    auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& b = bitmap->bitmap;
    if (b.width > 0 && b.rows > 0) {
      GlyphAtlas::Slot slot = atlas.Add(b.buffer, int(b.width), int(b.rows), b.pitch);
      out.page = slot.page;
      out.uv = slot.uv;
      out.size = {float(b.width), float(b.rows)};
      // top is measured up from the baseline: 20 with 26 rows puts the bottom edge at -6.
      out.offset = {float(bitmap->left), float(bitmap->top) - float(b.rows)};
    }
  }
  FT_Done_Glyph(glyph);
  return out;
}

Font::Font(std::unique_ptr<Impl> impl, std::string name) : impl_(std::move(impl)), name_(std::move(name)) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::LoadFile(const std::string& path, int faceIndex) {
  auto bytes = Files::ReadBytes(path);
  if (!bytes || !library()) {
    Log::Warning("Font: cannot read " + path);
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->bytes = std::move(*bytes);
  // FreeType does not copy the buffer, so the bytes are moved into impl first.
  if (FT_New_Memory_Face(library(), impl->bytes.data(), FT_Long(impl->bytes.size()), faceIndex, &impl->face)) {
    Log::Warning("Font: " + path + " is not a font FreeType reads");
    impl->face = nullptr;
    return nullptr;
  }
  FT_Select_Charmap(impl->face, FT_ENCODING_UNICODE);
  FT_Stroker_New(library(), &impl->stroker);
  std::string name = impl->face->family_name ? impl->face->family_name : path;
  return std::shared_ptr<Font>(new Font(std::move(impl), std::move(name)));
}

bool Font::HasGlyph(char32_t c) const { return FT_Get_Char_Index(impl_->face, FT_ULong(c)) != 0; }

FontMetrics Font::Metrics(int pixelSize) {
  impl_->setSize(pixelSize);
  const FT_Size_Metrics& m = impl_->face->size->metrics;
  return {float(m.ascender) / 64.f, float(m.descender) / 64.f, float(m.height) / 64.f};
}

// The reference outlives later insertions, since unordered_map does not move its elements when it
// grows.
const Glyph& Font::GetGlyph(char32_t c, int pixelSize, int outlinePixels) {
  uint64_t key = glyphKey(c, pixelSize, outlinePixels);
  auto it = impl_->glyphs.find(key);
  if (it == impl_->glyphs.end()) it = impl_->glyphs.emplace(key, impl_->rasterise(c, pixelSize, outlinePixels)).first;
  return it->second;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) {
  if (!FT_HAS_KERNING(impl_->face)) return 0;
  impl_->setSize(pixelSize);
  FT_Vector k{0, 0};
  FT_Get_Kerning(impl_->face, FT_Get_Char_Index(impl_->face, left), FT_Get_Char_Index(impl_->face, right),
                 FT_KERNING_DEFAULT, &k);
  return float(k.x) / 64.f;
}

}  // namespace ui
