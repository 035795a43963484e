#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// An RGBA8 picture on the CPU side (straight alpha, rows from the top).
// Textures are made from it; PNG files are read and written through it.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4
  uint64_t version = 1;         // bumped when pixels change so uploads can refresh

  Image() = default;
  Image(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h) * 4, 0) {}
  uint8_t* at(int x, int y) { return pixels.data() + (size_t(y) * size_t(width) + size_t(x)) * 4; }
  const uint8_t* at(int x, int y) const { return pixels.data() + (size_t(y) * size_t(width) + size_t(x)) * 4; }
  bool empty() const { return width <= 0 || height <= 0; }

  static std::optional<Image> LoadPng(const std::string& path);
  bool SavePng(const std::string& path) const;
};
