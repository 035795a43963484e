#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Paint.h"

// A coverage mask, 0..1 per pixel, rows from the top.
struct Mask {
  int width = 0;
  int height = 0;
  std::vector<float> values;

  Mask() = default;
  Mask(int w, int h) : width(w), height(h), values(size_t(w) * size_t(h), 0.0f) {}
  float& at(int x, int y) { return values[size_t(y) * size_t(width) + size_t(x)]; }
  float at(int x, int y) const { return values[size_t(y) * size_t(width) + size_t(x)]; }
};

// One font face loaded through FreeType.
class Font {
 public:
  explicit Font(const std::string& path);  // throws std::runtime_error naming the file
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The line of text at the pixel size, cropped to its ink and padded by `pad` pixels.
  Mask Render(std::string_view utf8, float pixelSize, int pad) const;

 private:
  void* library_ = nullptr;
  void* face_ = nullptr;
};

// Grows the mask's ink by `radius` pixels (anti-aliased), for outlines.
Mask Dilate(const Mask& mask, float radius);
// Paints the mask with its top-left corner at (x, y); the shader sees canvas coordinates.
void FillMask(Canvas& canvas, const Mask& mask, int x, int y, const Shader& shader);
std::vector<char32_t> DecodeUtf8(std::string_view text);
