#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/FontMaterial.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace ui {

class Font;
struct Glyph;

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A text label in UTF-8 (Latin, Japanese, Korean). Each character is drawn by the first font
// of the chain that has it: font, then fallbackFonts, then the game-wide fallbacks. The
// material gives the label its outline and shadow. Glyphs are rasterised at the screen's
// pixel size, so labels stay sharp on any screen.
class Text : public Cloneable<Text, Graphic> {
 public:
  std::string text;
  std::shared_ptr<Font> font;
  std::vector<std::shared_ptr<Font>> fallbackFonts;
  std::shared_ptr<FontMaterial> material;
  float fontSize = 32;  // layout units
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  // Shrinks (or grows) the size between the two bounds to the largest that fits the rectangle.
  bool resizeTextForBestFit = false;
  float resizeTextMinSize = 10, resizeTextMaxSize = 40;
  float lineSpacing = 1;
  bool supportRichText = true;
  int maxVisibleCharacters = -1;  // draws only the first so many characters (typewriter); -1: all

  // Fonts tried after every label's own chain, and the primary font of labels with none.
  static void SetGlobalFallbacks(std::vector<std::shared_ptr<Font>> fonts);

  // The layout as it is drawn now (laid out on demand).
  int characterCount();
  int lineCount();
  float preferredWidth();   // of the text on one line (layout units)
  float preferredHeight();  // of the text wrapped in the current width
  float usedFontSize();     // after best fit, layout units
  const TextLayoutResult& layout();

  void Populate(MeshBuilder& mesh, const PopulateContext& context) override;

 private:
  struct LayoutKey {
    std::string text;
    std::vector<Font*> fonts;
    float fontSize, minSize, maxSize, lineSpacing, scale;
    glm::vec2 box;
    TextAnchor alignment;
    bool wrap, truncate, bestFit, rich;
    bool operator==(const LayoutKey&) const = default;
  };
  LayoutKey currentKey(float scale) const;
  const TextLayoutResult& layoutAt(float scale);
  float canvasScale() const;
  void addGlyphQuad(MeshBuilder& mesh, const Glyph& g, glm::vec2 origin, glm::vec4 bottom, glm::vec4 top) const;

  LayoutKey key_{};
  bool laidOut_ = false;
  int pixelSize_ = 0;
  TextLayoutResult layout_;
};

}  // namespace ui
