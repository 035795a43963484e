/*
 * Lays out a label's string in screen pixels and turns the placed glyphs into textured quads in
 * layout units. The measuring methods and Populate go through layoutAt, which keeps one cached
 * result and redoes it when the key of its inputs differs; preferredWidth alone makes a separate
 * layout. Populate and addGlyphQuad read key_ and pixelSize_, so they depend on layoutAt having
 * run first for the same scale.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace ui {
namespace {

std::vector<std::shared_ptr<Font>>& globalFallbacks() {
  static std::vector<std::shared_ptr<Font>> fonts;
  return fonts;
}

// At least one pixel, since LayoutText returns nothing for a size of zero.
int toPixels(float units, float scale) { return std::max(1, int(std::lround(units * scale))); }

}  // namespace

void Text::SetGlobalFallbacks(std::vector<std::shared_ptr<Font>> fonts) { globalFallbacks() = std::move(fonts); }

float Text::canvasScale() const {
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  return canvas ? canvas->scaleFactor() : 1.f;
}

// The key must hold each input that affects the layout; a new setting left out here would keep
// showing the old layout. Colours of the label and maxVisibleCharacters are absent because they
// matter only when drawing, so a typewriter effect costs no new layout. Null fonts are dropped,
// which makes the first entry the primary font.
Text::LayoutKey Text::currentKey(float scale) const {
  LayoutKey k{text, {}, fontSize, resizeTextMinSize, resizeTextMaxSize, lineSpacing, scale,
              rectTransform().size() * scale, alignment, horizontalOverflow == HorizontalWrapMode::Wrap,
              verticalOverflow == VerticalWrapMode::Truncate, resizeTextForBestFit, supportRichText};
  auto add = [&](const std::shared_ptr<Font>& f) {
    if (f) k.fonts.push_back(f.get());
  };
  add(font);
  for (auto& f : fallbackFonts) add(f);
  for (auto& f : globalFallbacks()) add(f);
  return k;
}

// The returned reference points at the cached member, so a later call with changed inputs
// overwrites what it shows.
const TextLayoutResult& Text::layoutAt(float scale) {
  LayoutKey k = currentKey(scale);
  if (laidOut_ && k == key_) return layout_;
  key_ = std::move(k);
  laidOut_ = true;
  std::vector<StyledChar> chars = ParseRichText(key_.text, key_.rich);
  TextLayoutSettings s{key_.fonts, toPixels(key_.fontSize, scale), key_.box, key_.alignment,
                       key_.wrap, key_.truncate, key_.lineSpacing};
  // Best fit replaces the size from fontSize. The bounds are converted to pixels too: a minimum of
  // 10 at scale 2 starts the search at 20.
  if (key_.bestFit && !key_.fonts.empty())
    s.pixelSize = BestFitSize(chars, s, toPixels(key_.minSize, scale), toPixels(key_.maxSize, scale));
  pixelSize_ = s.pixelSize;
  layout_ = LayoutText(chars, s);
  return layout_;
}

const TextLayoutResult& Text::layout() { return layoutAt(canvasScale()); }

int Text::characterCount() {
  const TextLayoutResult& l = layout();
  // Glyphs are in text order, so the last one gives the count. Newlines before it are included:
  // "a\nb" gives 3, but "ab\n" gives 2. Characters on truncated lines are not counted.
  return l.glyphs.empty() ? 0 : l.glyphs.back().charIndex + 1;
}

int Text::lineCount() { return layout().lineCount; }

float Text::usedFontSize() {
  float scale = canvasScale();
  // Called for its effect on pixelSize_. Whole-pixel rounding shows in the result: size 15 at
  // scale 1.5 becomes 23 pixels and reads back as about 15.33.
  layoutAt(scale);
  return float(pixelSize_) / scale;
}

float Text::preferredHeight() { return layout().size.y / canvasScale(); }

float Text::preferredWidth() {
  float scale = canvasScale();
  LayoutKey k = currentKey(scale);
  if (k.fonts.empty()) return 0;
  // Wrapping is off, so the empty box has no influence on the width. Best fit is ignored, and with
  // newlines in the text the widest line counts.
  TextLayoutSettings s{k.fonts, toPixels(k.fontSize, scale), {0, 0}, alignment, false, false, lineSpacing};
  return LayoutText(ParseRichText(text, supportRichText), s).size.x / scale;
}

void Text::addGlyphQuad(MeshBuilder& mesh, const Glyph& g, glm::vec2 origin, glm::vec4 bottom, glm::vec4 top) const {
  mesh.SetTexture(g.page);
  glm::vec2 lo = origin + g.offset, hi = lo + g.size;
  float scale = key_.scale;
  Rect r = rectTransform().rect();
  glm::vec2 topLeft{r.x, r.y + r.height};
  // Glyph positions are pixels from the top-left corner with y up; dividing by the layout's scale
  // brings them back to layout units.
  auto local = [&](glm::vec2 p) { return topLeft + p / scale; };
  uint32_t a = mesh.AddVertex(local(lo), {g.uv.x, g.uv.y}, bottom);
  uint32_t b = mesh.AddVertex(local({lo.x, hi.y}), {g.uv.x, g.uv.w}, top);
  uint32_t c = mesh.AddVertex(local(hi), {g.uv.z, g.uv.w}, top);
  uint32_t d = mesh.AddVertex(local({hi.x, lo.y}), {g.uv.z, g.uv.y}, bottom);
  mesh.AddTriangle(a, b, c);
  mesh.AddTriangle(a, c, d);
}

void Text::Populate(MeshBuilder& mesh, const PopulateContext& context) {
  const TextLayoutResult& l = layoutAt(context.canvasScale);
  if (l.glyphs.empty()) return;
  const float scale = context.canvasScale;
  const FontMaterial look = material ? *material : FontMaterial{};
  const int outline = look.hasOutline() ? toPixels(look.outlineWidth, scale) : 0;
  const glm::vec4 base = drawColor();
  // The front font exists here, because a layout without fonts has no glyphs and has returned
  // above.
  const FontMetrics m = key_.fonts.front()->Metrics(pixelSize_);
  auto visible = [&](const PlacedGlyph& p) { return maxVisibleCharacters < 0 || p.charIndex < maxVisibleCharacters; };
  // The material gives the colour, and the three alphas multiply: 0.5 in the material on a label
  // at 0.5 gives 0.25, so shadow and outline fade with the label.
  auto withAlpha = [&](glm::vec4 c, const PlacedGlyph& p) { return glm::vec4(glm::vec3(c), c.a * base.a * p.color.a); };

  // Shadows, outlines and faces are three full passes over the text. In a single pass, the outline
  // of one letter would be drawn over the face of the letter before it. The shadow uses the
  // outlined glyph, so it is as wide as the outlined letter.
  if (look.hasShadow())
    for (const PlacedGlyph& p : l.glyphs) {
      const Glyph& g = p.font->GetGlyph(p.c, pixelSize_, outline);
      if (!g.page || !visible(p)) continue;
      glm::vec4 c = withAlpha(look.shadowColor, p);
      addGlyphQuad(mesh, g, p.pen + look.shadowOffset * scale, c, c);
    }
  if (outline > 0)
    for (const PlacedGlyph& p : l.glyphs) {
      const Glyph& g = p.font->GetGlyph(p.c, pixelSize_, outline);
      if (!g.page || !visible(p)) continue;
      glm::vec4 c = withAlpha(look.outlineColor, p);
      addGlyphQuad(mesh, g, p.pen, c, c);
    }
  for (const PlacedGlyph& p : l.glyphs) {
    const Glyph& g = p.font->GetGlyph(p.c, pixelSize_);
    if (!g.page || !visible(p)) continue;
    // The face tint runs from the line's descender to its ascender.
    auto tintAt = [&](float y) {
      // Heights are measured from the baseline. With descender -8 and ascender 24, a glyph bottom
      // at 0 gives t = 0.25. The minimum of 1 avoids dividing by zero.
      float t = std::clamp((y - m.descender) / std::max(m.ascender - m.descender, 1.f), 0.f, 1.f);
      return base * p.color * (look.faceBottom + (look.faceTop - look.faceBottom) * t);
    };
    addGlyphQuad(mesh, g, p.pen, tintAt(g.offset.y), tintAt(g.offset.y + g.size.y));
  }
}

}  // namespace ui
