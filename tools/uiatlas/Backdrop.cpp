/*
 * Paints layered backgrounds from the options of a sprite entry, and framed thumbnails of pictures
 * drawn earlier. PaintBackground lays down a sky gradient and a glow, then Pattern, Ground and
 * Vignette work on the same canvas in that order. One Dice, seeded from the entry, feeds both
 * Pattern and Ground, so the same entry gives the same picture. Shapes are distance functions,
 * negative inside, with y growing downward.
 */
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <stdexcept>

#include "Face.h"
#include "Painters.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Same numbers on every platform: std::mt19937 is fully specified, the distributions are not.
struct Dice {
  std::mt19937 engine;
  explicit Dice(uint32_t seed) : engine(seed) {}
  // Keeps the top 24 bits, which a float holds exactly, and divides by 2^24 for a fraction from 0
  // to just under 1. An engine value of 2^31 gives 0.5, so dice(2, 6) returns 4.
  float operator()(float lo, float hi) { return lo + (hi - lo) * float(engine() >> 8) / 16777216.0f; }
};

Area Around(float x, float y, float r) { return {x - r - 2, y - r - 2, x + r + 2, y + r + 2}; }

Sdf Heart(float cx, float cy, float r) {
  Sdf lobes = Union(Circle(cx - r * 0.5f, cy - r * 0.2f, r * 0.55f), Circle(cx + r * 0.5f, cy - r * 0.2f, r * 0.55f));
  return Union(lobes, Grow(Polygon({{cx - r * 0.98f, cy}, {cx + r * 0.98f, cy}, {cx, cy + r * 0.95f}}), 0.5f));
}

// The puffs reach at most 0.65 r below cy and the base 0.8 r, so the underside stays flat.
Sdf Cloud(float cx, float cy, float r) {
  Sdf cloud = RoundBox(cx, cy + r * 0.35f, r * 1.5f, r * 0.45f, r * 0.45f);
  cloud = Union(cloud, Circle(cx - r * 0.6f, cy, r * 0.6f));
  cloud = Union(cloud, Circle(cx + r * 0.25f, cy - r * 0.25f, r * 0.85f));
  return Union(cloud, Circle(cx + r * 1.0f, cy + r * 0.1f, r * 0.55f));
}

// Draws nothing for "none" and throws for an unknown kind. The number of dice draws depends on the
// kind, so a change here also moves what Ground places afterwards.
void Pattern(Canvas& c, const std::string& kind, Color ink, Dice& dice) {
  float w = float(c.width), h = float(c.height);
  if (kind == "dots") {
    for (float y = 40, row = 0; y < h; y += 90, ++row)
      for (float x = std::fmod(row, 2.0f) * 45 + 20; x < w + 20; x += 90) Fill(c, Circle(x, y, 9), ink, Around(x, y, 9));
  } else if (kind == "stars" || kind == "snow") {
    for (int i = 0; i < 110; ++i) {
      float x = dice(0, w), y = dice(0, h * 0.85f), r = dice(2, i % 5 == 0 ? 14 : 6);
      Sdf shape = r < 6     ? Circle(x, y, r * (kind == "snow" ? 1.0f : 0.6f))
                  : kind == "snow" ? Grow(Polygon(StarPoints({x, y}, r, r * 0.5f, 6, dice(0, 0.5f))), 1)
                                   : Polygon(StarPoints({x, y}, r, r * 0.28f, 4, dice(0, 0.4f)));
      Color tone = WithAlpha(ink, ink.a * dice(0.4f, 1.0f));
      Fill(c, Circle(x, y, r * 1.6f), Radial({x, y}, r * 1.6f, WithAlpha(tone, tone.a * 0.35f), WithAlpha(tone, 0)),
           Around(x, y, r * 1.6f));
      Fill(c, shape, tone, Around(x, y, r));
    }
  } else if (kind == "clouds") {
    for (int i = 0; i < 7; ++i) {
      float x = dice(-40, w + 40), y = 90 + float(i) * h * 0.11f + dice(-30, 30), r = dice(45, 85);
      Soft(c, Cloud(x, y, r), ink, 3, Area{x - r * 2.5f, y - r * 1.5f, x + r * 2.5f, y + r * 1.5f});
    }
  } else if (kind == "bubbles") {
    for (int i = 0; i < 36; ++i) {
      float x = dice(0, w), y = dice(0, h), r = dice(8, 40);
      Fill(c, Subtract(Circle(x, y, r), Circle(x, y, r - 3)), ink, Around(x, y, r));
      Fill(c, Ellipse(x - r * 0.35f, y - r * 0.4f, r * 0.22f, r * 0.13f), ink, Around(x, y, r));
    }
  } else if (kind == "petals" || kind == "hearts") {
    for (int i = 0; i < 46; ++i) {
      float x = dice(0, w), y = dice(0, h), r = dice(10, 24), turn = dice(0, kPi);
      Sdf shape;
      if (kind == "hearts") {
        shape = Heart(x, y, r);
      } else {
        auto pts = EllipsePoints({0, 0}, r, r * 0.45f, 20);
        // The outline is built around the origin so that it turns about its own centre before
        // moving to x, y. Half a turn is range enough, since an ellipse looks the same after it.
        for (Point& p : pts) p = {x + p.x * std::cos(turn) - p.y * std::sin(turn), y + p.x * std::sin(turn) + p.y * std::cos(turn)};
        shape = Polygon(pts);
      }
      Fill(c, shape, WithAlpha(ink, ink.a * dice(0.5f, 1.0f)), Around(x, y, r * 1.3f));
    }
  } else if (kind == "waves") {
    for (int i = 0; i < 9; ++i) {
      float y0 = h * (0.08f + 0.11f * float(i)), amp = dice(10, 22), k = dice(0.008f, 0.014f), phase = dice(0, 6.28f);
      // Measures straight up and down from the sine curve, not at right angles to it. The slope
      // stays within 22 * 0.014, about 0.31, so the band keeps nearly the same 14 pixel thickness.
      Sdf band = [=](float x, float y) { return std::fabs(y - y0 - amp * std::sin(x * k + phase)) - 7.0f; };
      Fill(c, band, ink, Area{0, y0 - amp - 10, w, y0 + amp + 10});
    }
  } else if (kind == "confetti") {
    const Color tones[] = {Hex("#ff6fa8"), Hex("#ffd84a"), Hex("#5fd0ff"), Hex("#7be08a"), Hex("#b18cff")};
    for (int i = 0; i < 80; ++i) {
      float x = dice(0, w), y = dice(0, h), turn = dice(0, kPi), len = dice(8, 16);
      Sdf piece = Capsule({x - std::cos(turn) * len, y - std::sin(turn) * len}, {x + std::cos(turn) * len, y + std::sin(turn) * len}, 5);
      Fill(c, piece, WithAlpha(tones[i % 5], ink.a), Around(x, y, len + 6));
    }
  } else if (kind != "none") {
    throw std::runtime_error("unknown background pattern " + kind);
  }
}

void Ground(Canvas& c, const SpriteSpec& s, Dice& dice) {
  std::string kind = s.Arg("ground", "none");
  float w = float(c.width), h = float(c.height);
  if (kind == "sand") {
    float top = h * 0.8f;
    Sdf sea = [=](float x, float y) { return top - 30 + 10 * std::sin(x * 0.018f) - y; };
    Fill(c, [=](float x, float y) { return -sea(x, y); }, Vertical(Hex("#7fdcf0"), Hex("#4cc3e6"), top - 60, top),
         Area{0, top - 60, w, top + 20});
    Sdf shore = [=](float x, float y) { return top + 14 * std::sin(x * 0.012f + 1.0f) - y; };
    // Raising the shoreline by 8 pixels before the sand goes on leaves a white strip of that
    // height above the sand.
    Fill(c, [=](float x, float y) { return shore(x, y) - 8; }, {1, 1, 1, 0.85f}, Area{0, top - 40, w, h});
    Fill(c, shore, Vertical(Hex("#ffe9b8"), Hex("#f3c987"), top, h), Area{0, top - 20, w, h});
    for (int i = 0; i < 26; ++i) {
      float x = dice(0, w), y = dice(top + 30, h - 10), r = dice(2, 5);
      Fill(c, Circle(x, y, r), Hex("#e0ae6a"), Around(x, y, r));
    }
  } else if (kind == "hills") {
    const Color back[] = {Hex(s.Arg("hill1", "#a6e07a")), Hex(s.Arg("hill2", "#7ccb58"))};
    for (int layer = 0; layer < 2; ++layer) {
      // The second layer sits 0.07 of the height lower and covers the foot of the first. The two
      // sines lift a crest by at most 58 pixels, within the 70 that the area allows.
      float base = h * (0.8f + 0.07f * float(layer)), phase = dice(0, 6.28f);
      Sdf hill = [=](float x, float y) { return base - 40 * std::sin(x * 0.006f + phase) - 18 * std::sin(x * 0.017f) - y; };
      Fill(c, hill, Vertical(Lighten(back[layer], 0.15f), back[layer], base - 60, h), Area{0, base - 70, w, h});
    }
  } else if (kind == "moon") {
    float x = w * 0.78f, y = h * 0.13f, r = 56;
    Fill(c, Circle(x, y, r * 2.2f), Radial({x, y}, r * 2.2f, {1, 0.97f, 0.8f, 0.25f}, {1, 1, 1, 0}), Around(x, y, r * 2.2f));
    Fill(c, Subtract(Circle(x, y, r), Circle(x + r * 0.45f, y - r * 0.25f, r * 0.85f)), Hex("#fff4c4"), Around(x, y, r));
  } else if (kind == "planet") {
    float x = w * 0.22f, y = h * 0.16f, r = 60;
    Fill(c, Circle(x, y, r), Vertical(Hex("#ffb1d8"), Hex("#8a5ad6"), y - r, y + r), Around(x, y, r));
    Sdf ring = [=](float px, float py) {
      // Undoes the stretch and the tilt, so that in u, v the ring is a plain circle of radius 48.
      // On the canvas that is about 91 pixels to each side.
      float u = (px - x) / 1.9f, v = (py - y + (px - x) * 0.25f) / 0.45f;
      return std::fabs(std::hypot(u, v) - r * 0.8f) * 0.6f - 3.0f;
    };
    // The ring is removed where it crosses the lower half of the disc, so it seems to pass behind
    // the planet there and in front across the upper half.
    Fill(c, Subtract(ring, Intersect(Circle(x, y, r), [=](float, float py) { return y - py; })), {1, 0.9f, 0.7f, 0.8f},
         Area{x - 2 * r, y - r, x + 2 * r, y + r});
  } else if (kind != "none") {
    throw std::runtime_error("unknown background ground " + kind);
  }
}

void Vignette(Canvas& c) {
  float cx = c.width * 0.5f, cy = c.height * 0.45f, reach = std::hypot(cx, cy);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      // Reaches 1 at the top corners, where k is 0.84. The centre lies above the middle, so the
      // bottom corners come out slightly darker.
      float t = std::hypot(float(x) - cx, float(y) - cy) / reach;
      float k = 1.0f - 0.16f * t * t;
      Color& p = c.at(x, y);
      p = {p.r * k, p.g * k, p.b * k, p.a};
    }
}

}  // namespace

Canvas PaintBackground(const SpriteSpec& s, const PaintContext&) {
  Canvas c(s.width, s.height);
  float h = float(s.height);
  Color top = Hex(s.Arg("top", "#8fd3ff")), bottom = Hex(s.Arg("bottom", "#c9b6ff"));
  Color middle = s.args.count("mid") ? Hex(s.Arg("mid")) : Mix(top, bottom, 0.5f);
  // A constant far below zero counts as inside everywhere, so the gradient covers the whole
  // canvas.
  Fill(c, [](float, float) { return -1e9f; }, Vertical3(top, middle, bottom, 0, h));
  Fill(c, Circle(s.width * 0.5f, -h * 0.1f, h * 0.55f),
       Radial({s.width * 0.5f, -h * 0.1f}, h * 0.55f, {1, 1, 1, 0.28f}, {1, 1, 1, 0}));
  Dice dice(uint32_t(s.Number("seed", 1)));
  Pattern(c, s.Arg("pattern", "none"), Hex(s.Arg("ink", "#ffffff40")), dice);
  Ground(c, s, dice);
  Vignette(c);
  return c;
}

Canvas PaintThumb(const SpriteSpec& s, const PaintContext& context) {
  const Canvas* picture = context.drawn(s.Arg("of"));
  if (!picture) throw std::runtime_error("sprite " + s.name + ": " + s.Arg("of") + " must be listed before it");
  // Takes the full width and the middle part of the height in the thumbnail's proportions. For a
  // 1080 x 1920 picture and a 270 x 240 thumbnail, 960 rows are kept, starting at row 480.
  int cropH = std::min(picture->height, picture->width * s.height / s.width);
  Canvas inside = Resize(Crop(*picture, 0, (picture->height - cropH) / 2, picture->width, cropH), s.width, s.height);
  float w = float(s.width), h = float(s.height), r = h * 0.16f;
  Sdf frame = RoundBox(w * 0.5f, h * 0.5f, w * 0.5f - 4, h * 0.5f - 4, r);
  Canvas c(s.width, s.height);
  Shadow(c, frame, {0.1f, 0.05f, 0.2f, 0.35f}, 3, 0, 3);
  Fill(c, frame, {1, 1, 1, 1});
  Sdf window = Grow(frame, -4);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      float cover = Clamp01(0.5f - window(float(x) + 0.5f, float(y) + 0.5f));
      const Color& p = inside.at(x, y);
      // BlendOver expects straight alpha but inside is premultiplied, so the colour is divided by
      // alpha first. The test avoids dividing by zero; such a pixel then blends as nothing.
      BlendOver(c, x, y, p.a > 0 ? Color{p.r / p.a, p.g / p.a, p.b / p.a, p.a} : p, cover);
    }
  Gloss(c, window, {4, 4, w - 4, h - 4}, 0.12f);
  return c;
}
