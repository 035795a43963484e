/*
 * Builds a sprite out of rasterised PNG icons. The source text is split into placed layers, which
 * are scaled and drawn over one another on a blank canvas. The finished stack can then be turned,
 * stretched, moved, greyed and given a shadow, in that order, as the sprite's arguments ask. Bad
 * placements and icons that cannot be loaded throw with the sprite's name.
 */
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "Painters.h"

namespace {

struct Layer {
  std::string file;
  float cx = 0.5f, cy = 0.5f, scale = 1.0f;
};

// "coin+coin@0.3:0.6:0.7": files joined by '+', each optionally placed at centre cx:cy with a scale,
// all as fractions of the sprite size.
std::vector<Layer> Layers(const std::string& source, const std::string& sprite) {
  // List order is drawing order, so later layers cover earlier ones.
  std::vector<Layer> layers;
  // Skips the six characters of "emoji:", which PaintSprite has checked before it calls
  // PaintEmoji.
  std::stringstream in(source.substr(6));
  std::string part;
  while (std::getline(in, part, '+')) {
    Layer layer;
    auto at = part.find('@');
    // Without '@' the position is npos, so the whole part becomes the file name and the layer
    // keeps its defaults: centred, full scale.
    layer.file = part.substr(0, at);
    if (at != std::string::npos) {
      char colon1 = 0, colon2 = 0;
      std::stringstream place(part.substr(at + 1));
      if (!(place >> layer.cx >> colon1 >> layer.cy >> colon2 >> layer.scale) || colon1 != ':' || colon2 != ':')
        throw std::runtime_error("sprite " + sprite + ": bad placement " + part);
    }
    layers.push_back(layer);
  }
  return layers;
}

// Bilinear lookup at a pixel position. Pixel centres lie at half coordinates, hence the 0.5 taken
// off first: x = 3.5 reads column 3 alone, x = 4.0 mixes columns 3 and 4 equally. Neighbours
// outside the canvas count as a default Color.
Color Sample(const Canvas& c, float x, float y) {
  x -= 0.5f;
  y -= 0.5f;
  int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  float tx = x - float(x0), ty = y - float(y0);
  auto px = [&](int i, int j) {
    return (i < 0 || j < 0 || i >= c.width || j >= c.height) ? Color{} : c.at(i, j);
  };
  return Mix(Mix(px(x0, y0), px(x0 + 1, y0), tx), Mix(px(x0, y0 + 1), px(x0 + 1, y0 + 1), tx), ty);
}

// Turns and stretches the picture about a pivot (fractions of the size), then moves it.
Canvas Transform(const Canvas& src, const SpriteSpec& s) {
  float turn = s.Number("rot", 0) * 3.14159265f / 180.0f;
  float sx = s.Number("sx", 1), sy = s.Number("sy", 1);
  float px = s.Number("px", 0.5f) * float(src.width), py = s.Number("py", 0.5f) * float(src.height);
  float dx = s.Number("dx", 0) * float(src.width), dy = s.Number("dy", 0) * float(src.height);
  // With nothing to change, the picture is returned unresampled; a pivot alone has no effect.
  if (turn == 0 && sx == 1 && sy == 1 && dx == 0 && dy == 0) return src;
  float c = std::cos(turn), sn = std::sin(turn);
  Canvas out(src.width, src.height);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      // Works backwards from the output pixel to the source point it shows, so no holes appear:
      // undo the move, undo the turn, then undo the stretch. With rot=90 a pixel 10 below the
      // pivot reads the source 10 to its right, which is a clockwise turn.
      float ux = float(x) + 0.5f - px - dx, uy = float(y) + 0.5f - py - dy;
      float rx = (ux * c + uy * sn) / sx, ry = (-ux * sn + uy * c) / sy;
      out.at(x, y) = Sample(src, rx + px, ry + py);
    }
  return out;
}

void Grey(Canvas& c) {
  for (Color& p : c.pixels) {
    // The weights add up to 1, so the 0.9 alone darkens: white becomes 0.9. Alpha is kept.
    float l = (p.r * 0.3f + p.g * 0.55f + p.b * 0.15f) * 0.9f;
    p = {l, l, l, p.a};
  }
}

// A soft drop shadow made from the picture's own outline.
Canvas WithShadow(const Canvas& src, float radius, float offset, float strength) {
  Canvas out(src.width, src.height);
  int r = int(radius);
  std::vector<float> alpha(src.pixels.size()), tmp(src.pixels.size());
  for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = src.pixels[i].a;
  auto blur = [&](std::vector<float>& from, std::vector<float>& to, bool horizontal) {
    for (int y = 0; y < src.height; ++y)
      for (int x = 0; x < src.width; ++x) {
        float sum = 0;
        for (int k = -r; k <= r; ++k) {
          int i = horizontal ? x + k : x, j = horizontal ? y : y + k;
          if (i >= 0 && j >= 0 && i < src.width && j < src.height) sum += from[size_t(j) * size_t(src.width) + size_t(i)];
        }
        // Dividing by the full window even at the borders treats pixels beyond the canvas as
        // empty, so the shadow fades there.
        to[size_t(y) * size_t(src.width) + size_t(x)] = sum / float(2 * r + 1);
      }
  };
  // A row pass and then a column pass give a square blur. They need separate buffers because a
  // pass still reads neighbours it has already handled.
  blur(alpha, tmp, true);
  blur(tmp, alpha, false);
  int shift = int(offset);
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x)
      if (y - shift >= 0) {
        // Reads from `shift` rows higher, which moves the shadow down. Colour is scaled along with
        // alpha: full cover at strength 0.45 gives {0.036, 0.018, 0.072, 0.45}.
        float a = alpha[size_t(y - shift) * size_t(src.width) + size_t(x)] * strength;
        out.at(x, y) = {0.08f * a, 0.04f * a, 0.16f * a, a};
      }
  Draw(out, src, 0, 0);
  return out;
}

}  // namespace

Canvas PaintEmoji(const SpriteSpec& s, const PaintContext& context) {
  Canvas c(s.width, s.height);
  float size = float(std::min(s.width, s.height)) * s.Number("fit", 1.0f);
  for (const Layer& layer : Layers(s.source, s.name)) {
    std::string path = context.iconDir + "/" + layer.file + ".png";
    auto icon = LoadPng(path);
    if (!icon) throw std::runtime_error("sprite " + s.name + ": missing rasterised icon " + path);
    int side = std::max(1, int(std::lround(size * layer.scale)));
    Canvas scaled = Resize(*icon, side, side);
    // Turns the layer's centre into a top-left corner. On a 128 x 128 sprite with fit 1,
    // "@0.3:0.6:0.7" gives side 90 and corner (-7, 32).
    Draw(c, scaled, int(std::lround(layer.cx * float(s.width) - float(side) * 0.5f)),
         int(std::lround(layer.cy * float(s.height) - float(side) * 0.5f)));
  }
  c = Transform(c, s);
  if (s.Arg("grey") == "1") Grey(c);
  // The shadow comes last, so it falls straight down whatever the turn and keeps its tint on a
  // grey sprite.
  if (s.Arg("shadow") == "1") c = WithShadow(c, std::max(1.0f, float(s.height) * 0.03f), float(s.height) * 0.04f, 0.45f);
  return c;
}
