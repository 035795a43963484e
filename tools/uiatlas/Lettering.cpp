/*
 * Draws words as sprites, either alone or on a starburst. Both painters pick a font, text and
 * colours from the sprite's arguments and hand them to one routine, which sizes the text and
 * layers masks made from its ink. A missing font stops the sprite with an exception.
 */
#include <cmath>
#include <stdexcept>

#include "Face.h"
#include "Painters.h"

namespace {

struct LetterStyle {
  Color top, bottom, edge, rim;
};

// Moves the mask down by dy within the same size; rows pushed past the bottom are dropped.
Mask Shifted(const Mask& m, int dy) {
  Mask out(m.width, m.height);
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x)
      if (y - dy >= 0 && y - dy < m.height) out.at(x, y) = m.at(x, y - dy);
  return out;
}

// Bold display text centred at (cx, cy), shrunk to fit maxWidth x maxHeight: a white rim, a dark
// edge, a drop shadow, a vertical gradient face and a gloss over the upper half.
void Letter(Canvas& c, const Font& font, const std::string& text, Point center, float maxWidth, float maxHeight,
            const LetterStyle& style) {
  float px = maxHeight;
  // Margin around the ink for the widened masks. For maxHeight 100 it is 20 pixels, while the rim
  // reaches 14 at most.
  const int pad = int(std::ceil(maxHeight * 0.16f)) + 4;
  Mask ink = font.Render(text, px, pad);
  float inkW = float(ink.width - 2 * pad), inkH = float(ink.height - 2 * pad);
  // The first render at full height serves as a measurement. If 80 px text measures 400 x 60 and
  // must fit 300 x 80, fit is 0.75 and it is rendered again at 60 px. Text that already fits is
  // never enlarged.
  float fit = std::min(maxWidth / inkW, maxHeight / inkH);
  if (fit < 1.0f) {
    px = std::floor(px * fit);
    ink = font.Render(text, px, pad);
  }
  float edgeWidth = std::max(2.0f, px * 0.09f), rimWidth = edgeWidth + std::max(2.0f, px * 0.05f);
  Mask edge = Dilate(ink, edgeWidth), rim = Dilate(ink, rimWidth);
  int x = int(std::lround(center.x - ink.width * 0.5f)), y = int(std::lround(center.y - ink.height * 0.5f));
  // The gradient runs over the ink itself, so the padding is taken off at both ends.
  float top = float(y + pad), bottom = float(ink.height - pad + y);
  // Back to front: shadow, rim, edge, face. The masks share one origin, and the wider ones show
  // only where they stick out.
  FillMask(c, Shifted(rim, int(px * 0.07f) + 1), x, y, Solid({0.12f, 0.04f, 0.2f, 0.35f}));
  FillMask(c, rim, x, y, Solid(style.rim));
  FillMask(c, edge, x, y, Solid(style.edge));
  FillMask(c, ink, x, y, Vertical(style.top, style.bottom, top, bottom));
  Mask gloss = ink;
  for (int j = 0; j < gloss.height; ++j)
    for (int i = 0; i < gloss.width; ++i) gloss.at(i, j) *= Clamp01((top + (bottom - top) * 0.45f - float(y + j)) / 3.0f);
  FillMask(c, gloss, x, y, Solid({1, 1, 1, 0.35f}));
}

// Arguments cannot hold spaces, so texts spell them as '_'.
std::string TextArg(const SpriteSpec& s) {
  std::string text = s.Arg("text");
  for (char& ch : text)
    if (ch == '_') ch = ' ';
  return text;
}

const Font& DisplayFont(const SpriteSpec& s, const PaintContext& context) {
  bool cjk = s.Arg("font") == "cjk";
  const Font* font = cjk ? context.cjk : context.display;
  if (!font) throw std::runtime_error(cjk ? "no Japanese and Korean font loaded (--cjk-font)" : "no display font loaded");
  return *font;
}

LetterStyle StyleOf(const SpriteSpec& s) {
  return {Hex(s.Arg("top", "#fffbe6")), Hex(s.Arg("bottom", "#ffd23c")), Hex(s.Arg("edge", "#8a2a9c")),
          Hex(s.Arg("rim", "#ffffff"))};
}

}  // namespace

Canvas PaintPraise(const SpriteSpec& s, const PaintContext& context) {
  Canvas c(s.width, s.height);
  float w = float(s.width), h = float(s.height);
  Point o{w * 0.5f, h * 0.5f};
  auto points = StarPoints({0, 0}, 1.0f, 0.8f, 14, 0.1f);
  // Stretches the unit star to the sprite's proportions, leaving a margin that the later growth by
  // 4 and the shadow use up in part.
  for (Point& p : points) p = {o.x + p.x * (w * 0.5f - 14), o.y + p.y * (h * 0.5f - 12)};
  // A rounded band through the burst holds the whole word, however long.
  Sdf band = RoundBox(o.x, o.y, w * 0.5f - 16, h * 0.27f, h * 0.24f);
  Sdf burst = Union(Grow(Polygon(points), 4), band);
  Shadow(c, burst, {0.15f, 0.05f, 0.25f, 0.35f}, 5, 0, 6);
  Fill(c, burst, {1, 1, 1, 1});
  // Shrinking by 5 leaves the white fill below visible as an outline.
  Sdf face = Grow(burst, -5);
  Fill(c, face, Vertical(Hex(s.Arg("burst1", "#ffe36b")), Hex(s.Arg("burst2", "#ff9a2e")), 0, h));
  Fill(c, Grow(face, -h * 0.12f), Radial(o, w * 0.45f, {1, 1, 1, 0.45f}, {1, 1, 1, 0}));
  Letter(c, DisplayFont(s, context), TextArg(s), {o.x, o.y + h * 0.02f}, w * 0.82f, h * 0.42f, StyleOf(s));
  return c;
}

Canvas PaintTitle(const SpriteSpec& s, const PaintContext& context) {
  Canvas c(s.width, s.height);
  float w = float(s.width), h = float(s.height);
  Letter(c, DisplayFont(s, context), TextArg(s), {w * 0.5f, h * 0.5f}, w * 0.86f, h * 0.62f, StyleOf(s));
  return c;
}
