/*
 * Composites, resizes, tints, crops, loads and saves float pictures. Pixels stay premultiplied in
 * memory, which lets Draw and Resize treat all four channels alike; LoadPng and SavePng convert
 * from and to the straight alpha of a PNG. Resize gets its weights from Taps, once per axis.
 */
#include "Canvas.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cmath>
#include <cstdint>

void Draw(Canvas& dst, const Canvas& src, int x, int y, float opacity) {
  for (int sy = 0; sy < src.height; ++sy) {
    int dy = y + sy;
    if (dy < 0 || dy >= dst.height) continue;
    for (int sx = 0; sx < src.width; ++sx) {
      int dx = x + sx;
      if (dx < 0 || dx >= dst.width) continue;
      Color s = src.at(sx, sy);
      Color& d = dst.at(dx, dy);
      // Scaling alpha and colour by the same opacity keeps the source premultiplied. With alpha
      // 0.5 and opacity 0.5, three quarters of the destination stays.
      float k = 1.0f - s.a * opacity;
      d = {s.r * opacity + d.r * k, s.g * opacity + d.g * k, s.b * opacity + d.b * k, s.a * opacity + d.a * k};
    }
  }
}

namespace {

struct Tap {
  int index;
  float weight;
};

// Source taps for each output sample along one axis: box filter when shrinking, tent when growing.
std::vector<std::vector<Tap>> Taps(int from, int to) {
  std::vector<std::vector<Tap>> taps(static_cast<size_t>(to));
  float scale = float(from) / float(to);
  for (int i = 0; i < to; ++i) {
    auto& list = taps[size_t(i)];
    if (scale > 1.0f) {
      float lo = float(i) * scale, hi = lo + scale;
      for (int s = int(lo); s < int(std::ceil(hi)) && s < from; ++s) {
        // The weight is the share of the output sample's span that lies over this source pixel.
        // Going from 5 to 2, sample 0 spans 0 to 2.5 and gets weights 0.4, 0.4 and 0.2.
        float w = std::min(hi, float(s + 1)) - std::max(lo, float(s));
        if (w > 0) list.push_back({s, w / scale});
      }
    } else {
      // Lines up pixel centres. Going from 2 to 4, sample 1 lands at 0.25 and takes 0.75 of pixel
      // 0 and 0.25 of pixel 1. Past the ends, clamping repeats the border pixel.
      float center = (float(i) + 0.5f) * scale - 0.5f;
      int s0 = int(std::floor(center));
      float t = center - float(s0);
      list.push_back({std::clamp(s0, 0, from - 1), 1.0f - t});
      list.push_back({std::clamp(s0 + 1, 0, from - 1), t});
    }
  }
  return taps;
}

}  // namespace

Canvas Resize(const Canvas& src, int width, int height) {
  auto tx = Taps(src.width, width);
  auto ty = Taps(src.height, height);
  // The width is resized first, with every source row kept, because the second pass still needs
  // them all to filter the height.
  Canvas rows(width, src.height);
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < width; ++x) {
      Color sum;
      for (const Tap& t : tx[size_t(x)]) {
        const Color& c = src.at(t.index, y);
        sum = {sum.r + c.r * t.weight, sum.g + c.g * t.weight, sum.b + c.b * t.weight, sum.a + c.a * t.weight};
      }
      rows.at(x, y) = sum;
    }
  Canvas out(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Color sum;
      for (const Tap& t : ty[size_t(y)]) {
        const Color& c = rows.at(x, t.index);
        sum = {sum.r + c.r * t.weight, sum.g + c.g * t.weight, sum.b + c.b * t.weight, sum.a + c.a * t.weight};
      }
      out.at(x, y) = sum;
    }
  return out;
}

void Tint(Canvas& canvas, Color tint) {
  // The tint has straight alpha and the pixels do not, so its alpha must scale the colour too.
  for (Color& c : canvas.pixels) c = {c.r * tint.r * tint.a, c.g * tint.g * tint.a, c.b * tint.b * tint.a, c.a * tint.a};
}

Canvas Crop(const Canvas& src, int x, int y, int width, int height) {
  Canvas out(width, height);
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i)
      if (x + i >= 0 && x + i < src.width && y + j >= 0 && y + j < src.height) out.at(i, j) = src.at(x + i, y + j);
  return out;
}

std::optional<Canvas> LoadPng(const std::string& path) {
  int w = 0, h = 0, n = 0;
  // Asking for 4 channels makes p[3] valid whatever the file holds.
  uint8_t* data = stbi_load(path.c_str(), &w, &h, &n, 4);
  if (!data) return std::nullopt;
  Canvas canvas(w, h);
  for (size_t i = 0; i < canvas.pixels.size(); ++i) {
    const uint8_t* p = data + i * 4;
    float a = float(p[3]) / 255.0f;
    canvas.pixels[i] = {float(p[0]) / 255.0f * a, float(p[1]) / 255.0f * a, float(p[2]) / 255.0f * a, a};
  }
  stbi_image_free(data);
  return canvas;
}

bool SavePng(const Canvas& canvas, const std::string& path) {
  std::vector<uint8_t> bytes(canvas.pixels.size() * 4);
  auto byte = [](float v) { return uint8_t(std::lround(Clamp01(v) * 255.0f)); };
  for (size_t i = 0; i < canvas.pixels.size(); ++i) {
    const Color& c = canvas.pixels[i];
    float a = Clamp01(c.a);
    // Nearly clear pixels are written as zeros, which avoids dividing by an alpha of zero; their
    // colour is lost on saving.
    bool visible = a > 1e-4f;
    bytes[i * 4 + 0] = visible ? byte(c.r / a) : 0;
    bytes[i * 4 + 1] = visible ? byte(c.g / a) : 0;
    bytes[i * 4 + 2] = visible ? byte(c.b / a) : 0;
    bytes[i * 4 + 3] = byte(a);
  }
  return stbi_write_png(path.c_str(), canvas.width, canvas.height, 4, bytes.data(), canvas.width * 4) != 0;
}
