#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string_view>
#include <vector>

#include "engine/ui/TextAnchor.h"

namespace ui {

class Font;

struct StyledChar {
  char32_t c;
  glm::vec4 color{1};  // multiplies the label's colour
};

struct TextLayoutSettings {
  std::vector<Font*> fonts;  // the first that has a glyph draws it; the first gives the line metrics
  int pixelSize = 32;
  glm::vec2 box{0};  // pixels
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool truncate = false;  // drop lines below the box (at least one line stays)
  float lineSpacing = 1;
};

struct PlacedGlyph {
  char32_t c;
  Font* font;
  glm::vec2 pen;   // on the baseline, pixels from the box's top-left corner (y up, so negative)
  glm::vec4 color;
  int charIndex;   // position among the characters of the text, newlines included
  int line;
};

struct TextLayoutResult {
  std::vector<PlacedGlyph> glyphs;
  int lineCount = 0;
  glm::vec2 size{0};  // the widest line and the lines' height, pixels
  bool fits = true;   // every line fits the box's height, and its width when not wrapping
};

// Breaks text into lines (at spaces, and between CJK characters except before closing
// punctuation or after opening brackets; a word longer than the line breaks anywhere) and
// places each glyph. Hangul is set in words, like Latin.
TextLayoutResult LayoutText(const std::vector<StyledChar>& text, const TextLayoutSettings& settings);

// The largest pixel size in [minSize, maxSize] at which the text fits the box (minSize if none).
int BestFitSize(const std::vector<StyledChar>& text, TextLayoutSettings settings, int minSize, int maxSize);

}  // namespace ui
