/*
 * Measures each character, breaks the text greedily into lines, then aligns the block and places
 * the glyphs. Lines are index ranges into the input, so the font and advance arrays computed at
 * the start serve both breaking and placing. BestFitSize repeats the whole layout at different
 * sizes and looks only at whether it fits.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <string_view>

#include "engine/ui/Font.h"

namespace ui {
namespace {

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

bool isCJK(char32_t c) {
  return (c >= 0x2E80 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Japanese line-breaking rules: these never start a line, those never end one.
bool noLineStart(char32_t c) {
  static constexpr std::u32string_view kSet =
      U"、。，．・：；？！゛゜ヽヾゝゞ々ー’”）〕］｝〉》」』】…‥ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ!),.:;?]}%";
  return kSet.find(c) != std::u32string_view::npos;
}
bool noLineEnd(char32_t c) {
  static constexpr std::u32string_view kSet = U"（〔［｛〈《「『【‘“([{";
  return kSet.find(c) != std::u32string_view::npos;
}

bool breakAllowedBefore(char32_t prev, char32_t cur) {
  // The break comes after a whole run of spaces, so the spaces stay at the end of the old line and
  // the next line starts with a visible character.
  if (isSpace(prev)) return !isSpace(cur);
  return (isCJK(prev) || isCJK(cur)) && !noLineStart(cur) && !noLineEnd(prev);
}

struct Line {
  size_t begin, end;  // characters [begin, end), the newline excluded
  float width;        // trailing spaces excluded
};

Font* fontFor(char32_t c, const std::vector<Font*>& fonts) {
  for (Font* f : fonts)
    if (f->HasGlyph(c)) return f;
  // No font has the character, so the first one draws whatever it has for it. The list must not be
  // empty; LayoutText checks that before calling.
  return fonts.front();
}

}  // namespace

TextLayoutResult LayoutText(const std::vector<StyledChar>& text, const TextLayoutSettings& s) {
  TextLayoutResult result;
  if (text.empty() || s.fonts.empty() || !s.fonts.front() || s.pixelSize <= 0) return result;
  const size_t n = text.size();
  std::vector<Font*> font(n);
  std::vector<float> advance(n, 0);
  for (size_t i = 0; i < n; ++i) {
    // A newline keeps a null font and no advance. It is never placed, and the null also prevents
    // kerning across it, as kerning needs both characters in the same font.
    if (text[i].c == U'\n') continue;
    font[i] = fontFor(text[i].c, s.fonts);
    advance[i] = font[i]->GetGlyph(text[i].c, s.pixelSize).advance;
    if (i > 0 && font[i - 1] == font[i]) advance[i] += font[i]->Kerning(text[i - 1].c, text[i].c, s.pixelSize);
  }
  // Trailing spaces are left out so that centred and right-aligned lines are placed by their
  // visible part.
  auto widthOf = [&](size_t begin, size_t end) {
    while (end > begin && isSpace(text[end - 1].c)) --end;
    float w = 0;
    for (size_t i = begin; i < end; ++i) w += advance[i];
    return w;
  };

  std::vector<Line> lines;
  size_t start = 0, lastBreak = 0;
  float x = 0;
  for (size_t i = 0; i < n; ++i) {
    if (text[i].c == U'\n') {
      lines.push_back({start, i, widthOf(start, i)});
      start = lastBreak = i + 1;
      x = 0;
      continue;
    }
    if (i > start && breakAllowedBefore(text[i - 1].c, text[i].c)) lastBreak = i;
    // Spaces may hang past the box without wrapping. Requiring i > start leaves at least one
    // character on each wrapped line, so a box narrower than a glyph still makes progress. The
    // small tolerance absorbs float rounding.
    if (s.wrap && i > start && !isSpace(text[i].c) && x + advance[i] > s.box.x + 0.01f) {
      // lastBreak equal to start means the line has no break point, so it is cut before this
      // character. With 10-pixel letters and an 80-pixel box, "hello world" overflows at "r" and
      // breaks at index 6; the loop below carries "wo" over, x = 20.
      size_t at = lastBreak > start ? lastBreak : i;
      lines.push_back({start, at, widthOf(start, at)});
      start = lastBreak = at;
      x = 0;
      for (size_t k = start; k < i; ++k) {
        if (k > start && breakAllowedBefore(text[k - 1].c, text[k].c)) lastBreak = k;
        x += advance[k];
      }
      if (i > start && breakAllowedBefore(text[i - 1].c, text[i].c)) lastBreak = i;
    }
    x += advance[i];
  }
  // The last line is added even when empty, so "a\n" has two lines.
  lines.push_back({start, n, widthOf(start, n)});

  FontMetrics m = s.fonts.front()->Metrics(s.pixelSize);
  float step = m.lineHeight * s.lineSpacing;
  auto heightOf = [&](size_t count) { return count ? m.ascender - m.descender + step * float(count - 1) : 0.f; };
  // Tested before truncation, so a text that loses lines still reports that it does not fit.
  result.fits = heightOf(lines.size()) <= s.box.y + 0.01f;
  if (s.truncate)
    while (lines.size() > 1 && heightOf(lines.size()) > s.box.y + 0.01f) lines.pop_back();

  glm::vec2 align = AnchorFraction(s.alignment);
  float blockHeight = heightOf(lines.size());
  // A block 40 high in a box of 100 starts at 0 for upper, -30 for middle and -60 for lower
  // alignment.
  float top = -(s.box.y - blockHeight) * (1 - align.y);
  for (size_t l = 0; l < lines.size(); ++l) {
    const Line& line = lines[l];
    result.size.x = std::max(result.size.x, line.width);
    if (!s.wrap && line.width > s.box.x + 0.01f) result.fits = false;
    float penX = (s.box.x - line.width) * align.x;
    float baseline = top - m.ascender - step * float(l);
    for (size_t i = line.begin; i < line.end; ++i) {
      result.glyphs.push_back({text[i].c, font[i], {penX, baseline}, text[i].color, int(i), int(l)});
      penX += advance[i];
    }
  }
  result.lineCount = int(lines.size());
  result.size.y = blockHeight;
  return result;
}

int BestFitSize(const std::vector<StyledChar>& text, TextLayoutSettings settings, int minSize, int maxSize) {
  int lo = std::max(1, minSize), hi = std::max(lo, maxSize);
  settings.truncate = false;
  while (lo < hi) {
    // Rounding up keeps the search moving: with lo = 10 and hi = 11, rounding down would test 10
    // forever. The search relies on smaller sizes fitting whenever a larger one does.
    int mid = (lo + hi + 1) / 2;
    settings.pixelSize = mid;
    if (LayoutText(text, settings).fits)
      lo = mid;
    else
      hi = mid - 1;
  }
  return lo;
}

}  // namespace ui
