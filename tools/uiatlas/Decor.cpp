/*
 * Paints decorative sprites such as stars, gift boxes, a wheel and a combo gauge. Each painter
 * starts a clear canvas of the size in its entry, builds shapes as distance functions and fills
 * them back to front, so a later fill covers an earlier one. Many outlines come from filling a
 * shape in one colour and then the same shape, shrunk by a negative Grow, in another. The painters
 * keep no state between calls.
 */
#include <cmath>
#include <numbers>

#include "Face.h"
#include "Painters.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Color kWhite{1, 1, 1, 1};

// A rectangle turned by `angle` radians about its centre, with corners rounded by `round`.
Sdf TurnedBox(Point center, float hw, float hh, float angle, float round) {
  float c = std::cos(angle), s = std::sin(angle);
  std::vector<Point> corners;
  for (auto [x, y] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
    // Corners are pulled in by round because Grow pushes every side back out by it: hw 10 with
    // round 3 puts the corners at 7 and the side at 10. Keep round no larger than hw or hh, or the
    // corners change sides.
    float px = x * (hw - round), py = y * (hh - round);
    // With y growing downward, a positive angle turns the box clockwise.
    corners.push_back({center.x + px * c - py * s, center.y + px * s + py * c});
  }
  return Grow(Polygon(corners), round);
}

Sdf RoundedStar(Point center, float outer, float inner, int points, float round) {
  return Grow(Polygon(StarPoints(center, outer - round, inner - round * 0.5f, points)), round);
}

void Bow(Canvas& c, Point knot, float size, const Palette& ribbon) {
  // The loops tilt opposite ways so that both outer ends hang lower. The middle is drawn last,
  // over their inner ends.
  for (float side : {-1.0f, 1.0f}) {
    Sdf loop = TurnedBox({knot.x + side * size * 0.55f, knot.y - size * 0.28f}, size * 0.55f, size * 0.32f,
                         side * 0.45f, size * 0.3f);
    Fill(c, loop, ribbon.edge);
    Fill(c, Grow(loop, -2.5f), Vertical(ribbon.light, ribbon.base, knot.y - size, knot.y));
  }
  Sdf middle = Circle(knot.x, knot.y - size * 0.1f, size * 0.26f);
  Fill(c, middle, ribbon.edge);
  Fill(c, Grow(middle, -2.5f), ribbon.base);
}

// An arch of the ring of `radius` and width 2 `half`, with round ends, over the angles `from` to
// `to` (radians, from straight down, turning through the left side and the top).
Sdf Arch(Point o, float radius, float half, float from, float to) {
  // Angle 0 is straight down, a quarter turn is left and half a turn is the top. The atan2 below
  // is the inverse, shifted to 0 to 2 pi so that it compares with from and to.
  auto at = [=](float a) { return Point{o.x - radius * std::sin(a), o.y + radius * std::cos(a)}; };
  Point a = at(from), b = at(to);
  return [=](float x, float y) {
    float angle = std::atan2(-(x - o.x), y - o.y);
    if (angle < 0) angle += 2 * kPi;
    if (angle >= from && angle <= to) return std::fabs(std::hypot(x - o.x, y - o.y) - radius) - half;
    // Outside the span the nearest part is one of the two end points, and the distance to it minus
    // half gives the round ends.
    return std::min(std::hypot(x - a.x, y - a.y), std::hypot(x - b.x, y - b.y)) - half;
  };
}

}  // namespace

Canvas PaintStar(const SpriteSpec& s, const PaintContext&) {
  Canvas c(s.width, s.height);
  bool filled = s.Arg("state", "on") == "on";
  float size = std::min<float>(s.width, s.height);
  Point center{s.width * 0.5f, s.height * 0.53f};
  // Both states use this same outline, so one can replace the other without a shift.
  Sdf star = RoundedStar(center, size * 0.47f, size * 0.24f, 5, size * 0.07f);
  float top = center.y - size * 0.47f, bottom = center.y + size * 0.4f;
  if (filled) {
    Shadow(c, star, {0.35f, 0.15f, 0, 0.3f}, 3, 0, 3);
    Fill(c, star, Hex("#c05a00"));
    Fill(c, Grow(star, -size * 0.035f), Vertical3(Hex("#fff3a0"), Hex("#ffc824"), Hex("#ff9500"), top, bottom));
    Sdf shine = Ellipse(center.x - size * 0.08f, center.y - size * 0.14f, size * 0.2f, size * 0.12f);
    Fill(c, Intersect(Grow(star, -size * 0.08f), shine), {1, 1, 1, 0.45f});
  } else {
    Fill(c, star, Hex("#6d5b8a"));
    Fill(c, Grow(star, -size * 0.035f), Vertical(Hex("#3e3060"), Hex("#5a4a80"), top, bottom));
  }
  return c;
}

Canvas PaintGift(const SpriteSpec& s, const PaintContext&) {
  Canvas c(s.width, s.height);
  Palette box = PaletteNamed(s.Arg("color", "yellow"));
  Palette ribbon = PaletteNamed(s.Arg("ribbon", "red"));
  bool open = s.Arg("state", "closed") == "open";
  float w = float(s.width), h = float(s.height);
  float bodyTop = h * 0.5f, bodyBottom = h * 0.94f, cx = w * 0.5f;
  if (open) {
    Fill(c, Circle(cx, bodyTop, w * 0.42f), Radial({cx, bodyTop}, w * 0.42f, {1, 0.97f, 0.7f, 0.9f}, {1, 0.9f, 0.5f, 0}));
  }
  Sdf body = RoundBox(cx, (bodyTop + bodyBottom) * 0.5f, w * 0.36f, (bodyBottom - bodyTop) * 0.5f, w * 0.05f);
  Shadow(c, body, {0.2f, 0.1f, 0.1f, 0.3f}, 4, 0, 4);
  Fill(c, body, box.edge);
  Fill(c, Grow(body, -3), Vertical(box.base, box.dark, bodyTop, bodyBottom));
  Sdf band = Intersect(Grow(body, -3), RoundBox(cx, h * 0.7f, w * 0.08f, h, 0));
  Fill(c, band, Vertical(ribbon.light, ribbon.base, bodyTop, bodyBottom));
  // Closed, the lid is centred 0.04 h above the body's top with a half height of 0.09 h, so it
  // overlaps the body by 0.05 h.
  Point lidCenter = open ? Point{cx - w * 0.14f, h * 0.2f} : Point{cx, bodyTop - h * 0.04f};
  float lidTurn = open ? -0.38f : 0.0f;
  Sdf lid = TurnedBox(lidCenter, w * 0.42f, h * 0.09f, lidTurn, w * 0.04f);
  Shadow(c, lid, {0.2f, 0.1f, 0.1f, 0.3f}, 3, 0, 3);
  Fill(c, lid, box.edge);
  Fill(c, Grow(lid, -3), Vertical(box.light, box.base, lidCenter.y - h * 0.09f, lidCenter.y + h * 0.09f));
  // The ribbon box is taller than the lid and turned by the same angle, so cutting it to the lid
  // gives a stripe from edge to edge.
  Fill(c, Intersect(Grow(lid, -3), TurnedBox(lidCenter, w * 0.08f, h * 0.2f, lidTurn, 0)),
       Vertical(ribbon.light, ribbon.base, lidCenter.y - h * 0.09f, lidCenter.y + h * 0.09f));
  Gloss(c, Grow(lid, -3), {lidCenter.x - w * 0.4f, lidCenter.y - h * 0.09f, lidCenter.x + w * 0.4f, lidCenter.y + h * 0.09f}, 0.4f);
  // The middle of the lid's upper edge after turning. Open, at -0.38 radians, the bow sits about
  // 0.033 h left of the lid's centre and 0.084 h above it.
  float bowX = lidCenter.x + std::sin(lidTurn) * h * 0.09f, bowY = lidCenter.y - std::cos(lidTurn) * h * 0.09f;
  Bow(c, {bowX, bowY}, w * 0.17f, ribbon);
  if (open) {
    for (auto [x, y, r] : {std::tuple{0.74f, 0.2f, 0.07f}, {0.86f, 0.38f, 0.045f}, {0.58f, 0.34f, 0.04f}}) {
      Sdf spark = Polygon(StarPoints({w * x, h * y}, w * r, w * r * 0.3f, 4));
      Fill(c, spark, Hex("#fffbe0"));
    }
  }
  return c;
}

Canvas PaintWheel(const SpriteSpec& s, const PaintContext&) {
  Canvas c(s.width, s.height);
  int sectors = int(s.Number("sectors", 8));
  float size = std::min<float>(s.width, s.height);
  Point o{s.width * 0.5f, s.height * 0.5f};
  float rim = size * 0.5f - 6, disc = rim - size * 0.06f;
  Sdf outer = Circle(o.x, o.y, rim);
  Shadow(c, outer, {0.1f, 0, 0.1f, 0.35f}, 6, 0, 6);
  Fill(c, outer, Hex("#7a1d4a"));
  Fill(c, Grow(outer, -3), Vertical(Hex("#ff5f8f"), Hex("#c2275c"), o.y - rim, o.y + rim));
  const Color colors[] = {Hex("#ffd84a"), Hex("#ff8a3d"), Hex("#5fd0ff"), Hex("#9b7bff"),
                          Hex("#6fe07a"), Hex("#ff6fa8")};
  Fill(c, Circle(o.x, o.y, disc), [&](float x, float y) {
    // Measures clockwise from straight up; the added half sector centres sector 0 at the top.
    float angle = std::atan2(x - o.x, o.y - y) + kPi / float(sectors);
    // Adding sectors keeps the value positive, since atan2 can be negative and % would keep the
    // sign. With 8 sectors, straight right gives 2.5 + 8, floor 10, index 2.
    int index = int(std::floor(angle / (2 * kPi) * float(sectors) + float(sectors))) % sectors;
    Color base = colors[index % 6];
    float d = std::hypot(x - o.x, y - o.y) / disc;
    return Mix(Lighten(base, 0.35f), base, d);
  });
  for (int i = 0; i < sectors; ++i) {
    // Spokes need the half step because the sectors are centred on whole steps: with 8 sectors the
    // first spoke lies at 22.5 degrees.
    float a = (float(i) + 0.5f) * 2 * kPi / float(sectors);
    Fill(c, Capsule(o, {o.x + std::sin(a) * disc, o.y - std::cos(a) * disc}, size * 0.006f), {1, 1, 1, 0.9f});
  }
  // Two bulbs per sector: even ones at the sector centres, odd ones at the spokes.
  for (int i = 0; i < sectors * 2; ++i) {
    float a = float(i) * kPi / float(sectors);
    Point p{o.x + std::sin(a) * (rim + disc) * 0.5f, o.y - std::cos(a) * (rim + disc) * 0.5f};
    Sdf bulb = Circle(p.x, p.y, size * 0.016f);
    Fill(c, Grow(bulb, size * 0.01f), {1, 0.95f, 0.6f, 0.35f});
    Fill(c, bulb, i % 2 ? Hex("#fff7c2") : Hex("#ffffff"));
  }
  Sdf hub = Circle(o.x, o.y, size * 0.09f);
  Shadow(c, hub, {0, 0, 0, 0.3f}, 3, 0, 3);
  Fill(c, hub, Hex("#a85a00"));
  Fill(c, Grow(hub, -3), Vertical(Hex("#fff3a0"), Hex("#ffa41f"), o.y - size * 0.09f, o.y + size * 0.09f));
  return c;
}

Canvas PaintPointer(const SpriteSpec& s, const PaintContext&) {
  Canvas c(s.width, s.height);
  float w = float(s.width), h = float(s.height), r = w * 0.36f;
  Point head{w * 0.5f, r + 5};
  // The triangle starts below the circle's centre and is nearly as wide as the circle, so the two
  // join into a drop. Its tip is at h - 10 and Grow adds 2, so the outline ends 8 pixels above the
  // bottom.
  Sdf shape = Union(Circle(head.x, head.y, r), Grow(Polygon({{head.x - r * 0.86f, head.y + r * 0.5f},
                                                             {head.x + r * 0.86f, head.y + r * 0.5f},
                                                             {head.x, h - 10}}), 2));
  Shadow(c, shape, {0, 0, 0, 0.35f}, 3, 0, 3);
  Fill(c, shape, kWhite);
  Fill(c, Grow(shape, -4), Vertical(Hex("#ff7a6b"), Hex("#d4231a"), 0, h));
  Gloss(c, Grow(shape, -4), {head.x - r, head.y - r, head.x + r, head.y + r}, 0.5f);
  Sdf gem = Circle(head.x, head.y, r * 0.32f);
  Fill(c, gem, Hex("#a3150f"));
  Fill(c, Grow(gem, -2), Vertical(Hex("#fff3a0"), Hex("#ffb020"), head.y - r * 0.3f, head.y + r * 0.3f));
  return c;
}

// The head of a guiding arrow, pointing down: a rounded green triangle with a white rim.
Canvas PaintArrow(const SpriteSpec& s, const PaintContext&) {
  Canvas c(s.width, s.height);
  float w = float(s.width), h = float(s.height);
  Sdf shape = Grow(Polygon({{10, 10}, {w - 10, 10}, {w * 0.5f, h - 10}}), 4);
  Shadow(c, shape, {0, 0, 0, 0.3f}, 3, 0, 3);
  Fill(c, shape, kWhite);
  Fill(c, Grow(shape, -5), Vertical(Hex("#8ef06a"), Hex("#2fa526"), 0, h));
  return c;
}

Canvas PaintGlow(const SpriteSpec& s, const PaintContext&) {
  Canvas c(s.width, s.height);
  Color color = Hex(s.Arg("color", "#ffffff"));
  Point o{s.width * 0.5f, s.height * 0.5f};
  float r = std::min(s.width, s.height) * 0.5f;
  Fill(c, Circle(o.x, o.y, r), [&](float x, float y) {
    float t = Clamp01(std::hypot(x - o.x, y - o.y) / r);
    // Falls to zero at the rim, so the circle shows no edge. Halfway out the strength is 0.25 *
    // 0.8 = 0.2.
    float fall = (1 - t) * (1 - t);
    return WithAlpha(color, color.a * fall * (0.6f + 0.4f * (1 - t)));
  });
  return c;
}

Canvas PaintRays(const SpriteSpec& s, const PaintContext&) {
  Canvas c(s.width, s.height);
  Color color = Hex(s.Arg("color", "#fff4b0"));
  // The count must be whole so that the cosine meets itself where atan2 jumps from pi to -pi.
  int rays = int(s.Number("rays", 12));
  Point o{s.width * 0.5f, s.height * 0.5f};
  float r = std::min(s.width, s.height) * 0.5f;
  Fill(c, Circle(o.x, o.y, r), [&](float x, float y) {
    float angle = std::atan2(y - o.y, x - o.x);
    float wave = 0.5f + 0.5f * std::cos(angle * float(rays));
    // Turns the smooth wave into rays with short soft sides: nothing up to 0.35, half at 0.5, full
    // from 0.65.
    float band = Clamp01((wave - 0.35f) / 0.3f);
    float t = Clamp01(std::hypot(x - o.x, y - o.y) / r);
    return WithAlpha(color, color.a * band * (1 - t) * (1 - t));
  });
  return c;
}

Canvas PaintSparkle(const SpriteSpec& s, const PaintContext&) {
  Canvas c(s.width, s.height);
  Color color = Hex(s.Arg("color", "#fffbe0"));
  Point o{s.width * 0.5f, s.height * 0.5f};
  float r = std::min(s.width, s.height) * 0.5f;
  Fill(c, Circle(o.x, o.y, r * 0.7f), Radial(o, r * 0.7f, WithAlpha(color, 0.55f), WithAlpha(color, 0)));
  Fill(c, Grow(Polygon(StarPoints(o, r * 0.92f, r * 0.16f, 4)), 0.5f), Radial(o, r, {1, 1, 1, 1}, color));
  return c;
}

// The combo gauge: an arch open at the bottom that a radial fill from the bottom reveals from
// its left end over the top (fill 0.213 to 0.786). part=track is the framed groove, part=fill
// the glowing band that lies in it.
Canvas PaintGauge(const SpriteSpec& s, const PaintContext&) {
  Canvas c(s.width, s.height);
  float size = float(std::min(s.width, s.height));
  Point o{s.width * 0.5f, s.height * 0.5f};
  // Fractions of a full turn, matching the fill range given above; they leave about 154 degrees
  // open at the bottom. Changing one shifts the fill value at which the band begins or ends.
  float from = 0.213f * 2 * kPi, to = 0.786f * 2 * kPi;
  // Both parts use this centre line, so they line up when laid over each other. For size 200 it is
  // 76: the groove covers 56 to 96, its dark inside 62 to 90 and the band 65 to 87.
  float radius = size * 0.5f - size * 0.12f;
  if (s.Arg("part") == "fill") {
    Sdf band = Arch(o, radius, size * 0.055f, from, to);
    Fill(c, band, [&](float x, float) {
      float t = Clamp01(x / float(s.width));
      return Mix(Hex("#ff7a1f"), Hex("#ffe04a"), t);
    });
    Fill(c, Arch(o, radius + size * 0.02f, size * 0.015f, from, to), {1, 1, 1, 0.55f});
    return c;
  }
  Sdf groove = Arch(o, radius, size * 0.1f, from, to);
  Shadow(c, groove, {0.1f, 0.05f, 0.2f, 0.35f}, 3, 0, 3);
  Fill(c, groove, kWhite);
  Fill(c, Grow(groove, -size * 0.03f), Hex("#3b2a62"));
  Fill(c, Circle(o.x, o.y, radius - size * 0.12f), Radial(o, radius, {1, 0.95f, 0.7f, 0.35f}, {1, 0.95f, 0.7f, 0}));
  return c;
}
