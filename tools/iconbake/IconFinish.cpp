/*
 * Finishes icon pictures with straight alpha, on the CPU. FinishIcon first averages each 2x2 block
 * into one pixel, then lays a darkened outline under the model, so the outline's width is measured
 * in final pixels. The two helpers beside it recover transparency from a pair of opaque drawings
 * and measure how much of a picture is covered.
 */
#include "tools/iconbake/IconFinish.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kOutlineRadius = 1.6f;    // pixels of the finished icon
constexpr float kOutlineDarkness = 0.35f;  // outline colour: the model's edge colour times this
constexpr float kOutlineOpacity = 0.8f;

Image HalfSize(const Image& src) {
  Image out(src.width / 2, src.height / 2);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      float rgb[3] = {0, 0, 0}, alpha = 0;
      for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
          const uint8_t* p = src.at(2 * x + i, 2 * y + j);
          float a = p[3] / 255.0f;
          // Colour is weighted by alpha so that transparent pixels do not darken the edge. One
          // opaque pixel of red 200 beside three clear ones gives red 200 with alpha 64, not red
          // 50.
          for (int c = 0; c < 3; ++c) rgb[c] += p[c] * a;
          alpha += a;
        }
      uint8_t* q = out.at(x, y);
      for (int c = 0; c < 3; ++c) q[c] = alpha > 0 ? uint8_t(std::lround(rgb[c] / alpha)) : 0;
      q[3] = uint8_t(std::lround(alpha / 4 * 255));
    }
  return out;
}

// Straight-alpha "over".
void Over(uint8_t* dst, const float src[4]) {
  float da = dst[3] / 255.0f, sa = src[3];
  // Zero when both layers are clear, which is why the division below is guarded.
  float a = sa + da * (1 - sa);
  for (int c = 0; c < 3; ++c) {
    float v = a > 0 ? (src[c] * sa + dst[c] / 255.0f * da * (1 - sa)) / a : 0;
    dst[c] = uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  }
  dst[3] = uint8_t(std::lround(a * 255));
}

Image Outlined(const Image& icon) {
  Image out(icon.width, icon.height);
  int r = int(std::ceil(kOutlineRadius));
  for (int y = 0; y < icon.height; ++y)
    for (int x = 0; x < icon.width; ++x) {
      float best = 0;
      const uint8_t* edge = nullptr;
      for (int j = -r; j <= r; ++j)
        for (int i = -r; i <= r; ++i) {
          int sx = x + i, sy = y + j;
          if (sx < 0 || sy < 0 || sx >= icon.width || sy >= icon.height) continue;
          // Full strength up to one pixel away, then a soft fall: about 0.69 on the diagonal, 0.1
          // at two pixels and 0 beyond.
          float reach = std::clamp(kOutlineRadius + 0.5f - std::sqrt(float(i * i + j * j)), 0.0f, 1.0f);
          float a = icon.at(sx, sy)[3] / 255.0f * reach;
          // The neighbour with the strongest reach also supplies the outline's colour. With none,
          // edge stays null and the line has zero alpha.
          if (a > best) best = a, edge = icon.at(sx, sy);
        }
      float line[4] = {0, 0, 0, best * kOutlineOpacity};
      if (edge)
        for (int c = 0; c < 3; ++c) line[c] = edge[c] / 255.0f * kOutlineDarkness;
      // The outline goes down first and the model over it, so the line shows only where the model
      // is not opaque.
      Over(out.at(x, y), line);
      const uint8_t* p = icon.at(x, y);
      float model[4] = {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
      Over(out.at(x, y), model);
    }
  return out;
}

}  // namespace

Image FinishIcon(const Image& doubleSize) { return Outlined(HalfSize(doubleSize)); }

Image AlphaFromTwoBackgrounds(const Image& overBlack, const Image& overWhite) {
  Image out(overBlack.width, overBlack.height);
  for (size_t i = 0; i + 3 < out.pixels.size(); i += 4) {
    int spread = 0;
    // The background's share is what differs between the drawings, so both must have the same
    // size. Black 100 and white 155 give a spread of 55, alpha 200 and colour 100 * 255 / 200 =
    // 127.
    for (int c = 0; c < 3; ++c) spread = std::max(spread, overWhite.pixels[i + c] - overBlack.pixels[i + c]);
    int alpha = 255 - std::clamp(spread, 0, 255);
    for (int c = 0; c < 3; ++c)
      out.pixels[i + c] = alpha > 0 ? uint8_t(std::min(255, overBlack.pixels[i + c] * 255 / alpha)) : 0;
    out.pixels[i + 3] = uint8_t(alpha);
  }
  return out;
}

float Coverage(const Image& icon) {
  if (icon.empty()) return 0;
  size_t covered = 0;
  for (size_t i = 3; i < icon.pixels.size(); i += 4) covered += icon.pixels[i] > 127;
  return float(covered) / float(size_t(icon.width) * size_t(icon.height));
}
