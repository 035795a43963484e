#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

struct Image;

namespace ui {

// One rasterised glyph at a pixel size (and outline width), as laid out from the pen.
struct Glyph {
  std::shared_ptr<const Image> page;  // none for glyphs with no pixels (spaces)
  glm::vec4 uv{0};                    // u0, v0 (bottom), u1, v1 (top)
  glm::vec2 offset{0};                // bitmap's bottom-left corner from the pen on the baseline
  glm::vec2 size{0};                  // bitmap size
  float advance = 0;
};

// Line metrics at a pixel size; the descender is negative.
struct FontMetrics {
  float ascender = 0, descender = 0, lineHeight = 0;
};

// A TrueType / OpenType face read with FreeType, loaded by
//   Resources::Load<ui::Font>("Fonts/Fredoka-SemiBold")   (.ttf, .otf or .ttc under the asset roots)
// Glyphs are rasterised on demand per pixel size, plain or outlined, into the font's own atlas.
class Font {
 public:
  static std::shared_ptr<Font> LoadFile(const std::string& path, int faceIndex = 0);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& name() const { return name_; }
  bool HasGlyph(char32_t c) const;
  FontMetrics Metrics(int pixelSize);
  // The glyph of a code point; the face's missing-glyph box when it has none.
  const Glyph& GetGlyph(char32_t c, int pixelSize, int outlinePixels = 0);
  float Kerning(char32_t left, char32_t right, int pixelSize);

 private:
  struct Impl;
  explicit Font(std::unique_ptr<Impl> impl, std::string name);
  std::unique_ptr<Impl> impl_;
  std::string name_;
};

}  // namespace ui
