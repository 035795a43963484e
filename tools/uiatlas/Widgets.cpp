/*
 * Paints the buttons, panels, bars and other controls of the UI, each on a new canvas of the
 * sprite's size. A painter derives its outline from that size as a distance field, then layers
 * shadow, edge colour, face gradient and gloss as needed; later layers cover earlier ones, so the
 * order of calls is the stacking order. Grow with a negative amount insets the same outline, which
 * leaves the layer below visible as a rim. The painters share no state and ignore their
 * PaintContext, so they can run in any order.
 */
#include <cmath>
#include <stdexcept>

#include "Face.h"
#include "Painters.h"

namespace {

const Color kWhite{1, 1, 1, 1};
const Color kGlyphShadow{0.05f, 0.05f, 0.2f, 0.35f};

float W(const SpriteSpec& s) { return float(s.width); }
float H(const SpriteSpec& s) { return float(s.height); }

// White symbols drawn on round buttons; sized by the button radius.
Sdf Glyph(const std::string& name, float cx, float cy, float r) {
  // With r = 50 the strokes reach 8 pixels to either side of their centre line.
  float t = r * 0.16f;  // stroke half-width
  if (name == "close")
    return Union(Capsule({cx - r * 0.42f, cy - r * 0.42f}, {cx + r * 0.42f, cy + r * 0.42f}, t),
                 Capsule({cx - r * 0.42f, cy + r * 0.42f}, {cx + r * 0.42f, cy - r * 0.42f}, t));
  if (name == "plus")
    return Union(Capsule({cx - r * 0.48f, cy}, {cx + r * 0.48f, cy}, t), Capsule({cx, cy - r * 0.48f}, {cx, cy + r * 0.48f}, t));
  if (name == "minus") return Capsule({cx - r * 0.48f, cy}, {cx + r * 0.48f, cy}, t);
  if (name == "pause")
    return Union(Capsule({cx - r * 0.26f, cy - r * 0.42f}, {cx - r * 0.26f, cy + r * 0.42f}, t * 1.1f),
                 Capsule({cx + r * 0.26f, cy - r * 0.42f}, {cx + r * 0.26f, cy + r * 0.42f}, t * 1.1f));
  if (name == "back" || name == "next") {
    // The sign mirrors the arrow: for "back" the tip lies left of the centre and the arms run
    // right, for "next" the other way round.
    float s = name == "back" ? 1.0f : -1.0f;
    Point tip{cx - s * r * 0.3f, cy};
    return Union(Capsule(tip, {cx + s * r * 0.22f, cy - r * 0.46f}, t), Capsule(tip, {cx + s * r * 0.22f, cy + r * 0.46f}, t));
  }
  if (name == "check")
    return Union(Capsule({cx - r * 0.45f, cy + r * 0.02f}, {cx - r * 0.12f, cy + r * 0.36f}, t),
                 Capsule({cx - r * 0.12f, cy + r * 0.36f}, {cx + r * 0.48f, cy - r * 0.34f}, t));
  if (name == "play")
    return Grow(Polygon({{cx - r * 0.26f, cy - r * 0.38f}, {cx + r * 0.42f, cy}, {cx - r * 0.26f, cy + r * 0.38f}}), t * 0.6f);
  if (name == "info")
    return Union(Circle(cx, cy - r * 0.42f, t * 1.2f), Capsule({cx, cy - r * 0.1f}, {cx, cy + r * 0.45f}, t));
  throw std::runtime_error("unknown glyph " + name);
}

void DrawGlyph(Canvas& c, const std::string& name, float cx, float cy, float r) {
  // An empty name means no symbol, and returning here keeps it from reaching the throw in Glyph.
  if (name.empty()) return;
  Sdf g = Glyph(name, cx, cy, r);
  Soft(c, Shift(g, 0, r * 0.07f), kGlyphShadow, 2.0f);
  Fill(c, g, kWhite);
}

Palette ColorArg(const SpriteSpec& s, const std::string& fallback) { return PaletteNamed(s.Arg("color", fallback)); }

}  // namespace

Canvas PaintButton(const SpriteSpec& s, const PaintContext&) {
  Canvas c(s.width, s.height);
  float margin = 4, lip = std::round(H(s) * 0.08f);
  // The bottom gives up room for the lip and 3 more pixels. A height of 100 has a lip of 8 and a
  // face from y = 4 to 85.
  FaceBox box{margin, margin, W(s) - margin, H(s) - margin - lip - 3};
  float hw = (box.x1 - box.x0) * 0.5f, hh = (box.y1 - box.y0) * 0.5f;
  // The huge default lets the height-based cap decide when no radius is given; a given radius can
  // only make the corners tighter than that cap.
  Sdf face = RoundBox(box.x0 + hw, box.y0 + hh, hw, hh, std::min(hh * 0.62f, s.Number("radius", 1e9f)));
  RaisedFace(c, face, box, lip, ColorArg(s, "green"));
  return c;
}

Canvas PaintRoundButton(const SpriteSpec& s, const PaintContext&) {
  Canvas c(s.width, s.height);
  float lip = std::round(H(s) * 0.07f);
  // The lip is taken off the height before halving, so the raised circle still fits. A 100 by 100
  // sprite has lip 7, r = 41.5 and cy = 45.5; the face ends at y = 87 and the lip at 94.
  float r = std::min(W(s), H(s) - lip) * 0.5f - 5;
  float cx = W(s) * 0.5f, cy = 4 + r;
  RaisedFace(c, Circle(cx, cy, r), {cx - r, cy - r, cx + r, cy + r}, lip, ColorArg(s, "red"));
  DrawGlyph(c, s.Arg("glyph"), cx, cy, r);
  return c;
}

Canvas PaintPanel(const SpriteSpec& s, const PaintContext&) {
  Canvas c(s.width, s.height);
  std::string style = s.Arg("style", "popup");
  float w = W(s), h = H(s), radius = s.Number("radius", 36);
  // The corner radius shrinks by half the inset, so nested boxes keep rounder corners than a
  // parallel inset would. With radius 36, box(8) has 32 and box(22) has 25.
  auto box = [&](float inset) { return RoundBox(w * 0.5f, h * 0.5f, w * 0.5f - inset, h * 0.5f - inset, radius - inset * 0.5f); };
  if (style == "popup") {
    Palette frame = ColorArg(s, "blue");
    Sdf outer = box(8);
    Shadow(c, outer, {0.1f, 0.05f, 0.2f, 0.35f}, 6, 0, 5);
    Fill(c, outer, frame.edge);
    Fill(c, Grow(outer, -3), Vertical3(frame.light, frame.base, frame.dark, 8, h - 8));
    // The gloss box stops at y = 96, so on tall panels the shine stays near the top instead of
    // stretching with the height.
    Gloss(c, Grow(outer, -3), {8, 8, w - 8, std::min(h - 8, 96.0f)}, 0.35f);
    Sdf inner = box(22);
    Fill(c, Grow(inner, 2), frame.edge);
    Fill(c, inner, Vertical(Hex("#fffcf4"), Hex("#ffefd0"), 22, h - 22));
    // Inner shadow along the top edge of the paper.
    Fill(c, Intersect(inner, Subtract(inner, Shift(inner, 0, 5))), {0.45f, 0.3f, 0.1f, 0.18f});
  } else if (style == "inner") {
    Sdf inner = box(2);
    Fill(c, inner, Hex("#f3dbb1"));
    // Cutting a copy moved down by 4 leaves a strip along the top edge, which darkens; the next
    // line moves the copy up by 2 and lightens the bottom edge. Together they make the panel look
    // sunken.
    Fill(c, Intersect(inner, Subtract(inner, Shift(inner, 0, 4))), {0.45f, 0.28f, 0.08f, 0.25f});
    Fill(c, Intersect(inner, Subtract(inner, Shift(inner, 0, -2))), {1, 1, 1, 0.6f});
  } else if (style == "dark") {
    Fill(c, box(1), {0.08f, 0.05f, 0.18f, 0.62f});
  } else if (style == "card") {
    Sdf card = box(6);
    Shadow(c, card, {0.1f, 0.05f, 0.2f, 0.25f}, 4, 0, 3);
    Fill(c, card, Vertical(kWhite, Hex("#f4f0ff"), 6, h - 6));
  } else if (style == "hud") {
    Palette p = ColorArg(s, "night");
    Sdf bar = RoundBox(w * 0.5f, h * 0.5f, w * 0.5f - 3, h * 0.5f - 3, radius);
    Fill(c, bar, WithAlpha(p.edge, 0.55f));
    Fill(c, Grow(bar, -3), Vertical(WithAlpha(p.base, 0.75f), WithAlpha(p.dark, 0.75f), 0, h));
    Gloss(c, Grow(bar, -3), {3, 3, w - 3, h - 3}, 0.25f);
  } else {
    // A misspelt style stops the run rather than leaving a blank sprite.
    throw std::runtime_error("unknown panel style " + style);
  }
  return c;
}

Canvas PaintRibbon(const SpriteSpec& s, const PaintContext&) {
  Canvas c(s.width, s.height);
  Palette p = ColorArg(s, "red");
  float w = W(s), h = H(s);
  // All parts scale with the height. For h = 100 the body spans y = 10 to 74, and the tails, 62
  // wide, hang 16 lower, from 26 to 90.
  float tail = h * 0.62f, top = h * 0.1f, bottom = h * 0.74f, drop = h * 0.16f;
  for (float side : {-1.0f, 1.0f}) {
    float outer = side < 0 ? 0.0f : w, inner = side < 0 ? tail : w - tail;
    // Subtracting the side moves the notch inwards at both ends: with a tail of 62 it sits about
    // 20 pixels from the sprite's edge.
    float notch = outer - side * tail * 0.32f;
    std::vector<Point> end = {{inner, top + drop}, {outer, top + drop}, {notch, (top + bottom) * 0.5f + drop},
                              {outer, bottom + drop}, {inner, bottom + drop}};
    Sdf piece = Polygon(end);
    Shadow(c, piece, {0.1f, 0.05f, 0.15f, 0.3f}, 3, 0, 3);
    Fill(c, piece, p.edge);
    Fill(c, Grow(piece, -2.5f), Vertical(p.base, p.dark, top + drop, bottom + drop));
    // The dark triangle fills the step between the body's bottom and the tail's bottom, starting
    // at the x where the body ends, so the tail seems to fold behind it.
    float fold = side < 0 ? tail * 0.8f : w - tail * 0.8f;
    Fill(c, Polygon({{fold, bottom}, {fold + side * tail * 0.0f, bottom + drop}, {fold - side * tail * 0.4f, bottom}}),
         Darken(p.edge, 0.3f));
  }
  // The body starts at 0.8 of the tail, before the tail's inner end, and is painted last. The
  // overlap, 12.4 pixels for a tail of 62, hides the joint.
  float bx0 = tail * 0.8f, bx1 = w - tail * 0.8f;
  Sdf body = RoundBox(w * 0.5f, (top + bottom) * 0.5f, (bx1 - bx0) * 0.5f, (bottom - top) * 0.5f, h * 0.08f);
  Shadow(c, body, {0.1f, 0.05f, 0.15f, 0.3f}, 3, 0, 3);
  Fill(c, body, p.edge);
  Fill(c, Grow(body, -3), Vertical3(p.light, p.base, p.dark, top, bottom));
  Gloss(c, Grow(body, -3), {bx0, top, bx1, bottom}, 0.45f);
  return c;
}

Canvas PaintBarFrame(const SpriteSpec& s, const PaintContext&) {
  Canvas c(s.width, s.height);
  // r serves as both half height and corner radius, which makes the ends half circles.
  float w = W(s), h = H(s), r = h * 0.5f - 2;
  Sdf frame = RoundBox(w * 0.5f, h * 0.5f, w * 0.5f - 2, r, r);
  Shadow(c, frame, {0.1f, 0.05f, 0.2f, 0.3f}, 2, 0, 2);
  Fill(c, frame, kWhite);
  Sdf well = Grow(frame, -4);
  Fill(c, well, Vertical(Hex("#3b2a62"), Hex("#5a4790"), 4, h - 4));
  Fill(c, Intersect(well, Subtract(well, Shift(well, 0, 4))), {0, 0, 0, 0.3f});
  return c;
}

Canvas PaintBarFill(const SpriteSpec& s, const PaintContext&) {
  Canvas c(s.width, s.height);
  Palette p = ColorArg(s, "green");
  float w = W(s), h = H(s), r = h * 0.5f - 1;
  Sdf fill = RoundBox(w * 0.5f, h * 0.5f, w * 0.5f - 1, r, r);
  Fill(c, fill, p.edge);
  Fill(c, Grow(fill, -1.5f), Vertical3(p.light, p.base, p.dark, 1, h - 1));
  Gloss(c, fill, {1, 1, w - 1, h - 1}, 0.6f);
  return c;
}

Canvas PaintBadge(const SpriteSpec& s, const PaintContext&) {
  Canvas c(s.width, s.height);
  Palette p = ColorArg(s, "red");
  float w = W(s), h = H(s), r = h * 0.5f - 3;
  Sdf pill = RoundBox(w * 0.5f, h * 0.5f, w * 0.5f - 3, r, r);
  Shadow(c, pill, {0.1f, 0.05f, 0.2f, 0.3f}, 2, 0, 2);
  Fill(c, pill, kWhite);
  // The white rim is 8% of the height but at least 2 pixels: 4 at height 50, and 2 at height 20,
  // where 8% would be just 1.6.
  Fill(c, Grow(pill, -std::max(2.0f, h * 0.08f)), Vertical3(p.light, p.base, p.dark, 3, h - 3));
  Gloss(c, Grow(pill, -3), {3, 3, w - 3, h - 3}, 0.5f);
  DrawGlyph(c, s.Arg("glyph"), w * 0.5f, h * 0.5f, r * 0.9f);
  return c;
}

Canvas PaintTab(const SpriteSpec& s, const PaintContext&) {
  Canvas c(s.width, s.height);
  // Only the exact word "on" selects the lit look; any other value draws the inactive tab.
  bool on = s.Arg("state", "on") == "on";
  Palette p = ColorArg(s, on ? "orange" : "grey");
  // For h = 60, r is 21: the outline's top stays at y = 3 while its bottom moves to 99. The lower
  // rounding starts at 78, below the sprite.
  float w = W(s), h = H(s), r = h * 0.35f;
  // The tab's bottom runs off the sprite so only its top corners are round.
  Sdf tab = RoundBox(w * 0.5f, h * 0.5f + r, w * 0.5f - 3, h * 0.5f - 3 + r, r);
  Fill(c, tab, p.edge);
  Fill(c, Grow(tab, -3), Vertical(on ? p.light : p.base, on ? p.base : p.dark, 3, h));
  if (on) Gloss(c, Grow(tab, -3), {3, 3, w - 3, h}, 0.45f);
  return c;
}

Canvas PaintToggle(const SpriteSpec& s, const PaintContext&) {
  Canvas c(s.width, s.height);
  bool on = s.Arg("state", "on") == "on";
  // The state alone picks the palette, so a color argument has no effect here.
  Palette p = PaletteNamed(on ? "green" : "grey");
  float w = W(s), h = H(s), r = h * 0.5f - 4;
  Sdf track = RoundBox(w * 0.5f, h * 0.5f, w * 0.5f - 4, r, r);
  Fill(c, track, p.edge);
  // The gradient runs from dark to base, the reverse of the raised shapes, so the track reads as a
  // groove.
  Fill(c, Grow(track, -2.5f), Vertical(p.dark, p.base, 4, h - 4));
  Fill(c, Intersect(Grow(track, -2.5f), Subtract(track, Shift(track, 0, 4))), {0, 0, 0, 0.2f});
  // The knob shares its centre with the track's rounded end, which leaves an even gap of 4. For 80
  // by 48, r is 20, kr is 16, and kx is 56 when on or 24 when off.
  float kr = r - 4, kx = on ? w - 4 - r : 4 + r;
  Sdf knob = Circle(kx, h * 0.5f, kr);
  Shadow(c, knob, {0, 0, 0, 0.3f}, 2, 0, 2);
  Fill(c, knob, Hex("#d8dbe4"));
  Fill(c, Grow(knob, -2), Vertical(kWhite, Hex("#eef0f6"), h * 0.5f - kr, h * 0.5f + kr));
  return c;
}

Canvas PaintKnob(const SpriteSpec& s, const PaintContext&) {
  Canvas c(s.width, s.height);
  Palette p = ColorArg(s, "yellow");
  float r = std::min(W(s), H(s)) * 0.5f - 4;
  // The centre sits one pixel above the middle, leaving more room below the knob than above: at
  // 100 by 100 it spans y = 3 to 95.
  float cx = W(s) * 0.5f, cy = H(s) * 0.5f - 1;
  Sdf knob = Circle(cx, cy, r);
  Shadow(c, knob, {0, 0, 0, 0.3f}, 2.5f, 0, 2.5f);
  Fill(c, knob, p.edge);
  Fill(c, Grow(knob, -2.5f), Vertical3(p.light, p.base, p.dark, cy - r, cy + r));
  Gloss(c, Grow(knob, -2.5f), {cx - r, cy - r, cx + r, cy + r}, 0.6f);
  return c;
}

Canvas PaintCell(const SpriteSpec& s, const PaintContext&) {
  Canvas c(s.width, s.height);
  // Same layout as PaintButton with a slightly thinner lip, but the corner radius follows from the
  // height alone.
  float margin = 4, lip = std::round(H(s) * 0.07f);
  FaceBox box{margin, margin, W(s) - margin, H(s) - margin - lip - 3};
  float hw = (box.x1 - box.x0) * 0.5f, hh = (box.y1 - box.y0) * 0.5f;
  Sdf face = RoundBox(box.x0 + hw, box.y0 + hh, hw, hh, hh * 0.4f);
  RaisedFace(c, face, box, lip, ColorArg(s, "blue"));
  return c;
}

Canvas PaintWhite(const SpriteSpec& s, const PaintContext&) {
  Canvas c(s.width, s.height);
  float w = W(s), h = H(s), r = s.Number("radius", 0);
  // Without a radius the box reaches one pixel past the sprite on each side, so the border pixels
  // lie well inside the shape and not at its edge. With a radius it fits exactly, to keep the
  // round corners in view.
  Fill(c, RoundBox(w * 0.5f, h * 0.5f, w * 0.5f + (r > 0 ? 0 : 1), h * 0.5f + (r > 0 ? 0 : 1), r), kWhite);
  return c;
}
