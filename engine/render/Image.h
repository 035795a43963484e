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
  // The smaller copies a texture samples when drawn small: each half the one before (sizes
  // rounded down, at least 1), down to 1 × 1, made from the pixels of `mipsVersion`. Pictures
  // read on a worker thread are given them there, so that the upload only copies them.
  std::vector<Image> mips;
  uint64_t mipsVersion = 0;

  Image() = default;
  Image(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h) * 4, 0) {}
  uint8_t* at(int x, int y) { return pixels.data() + (size_t(y) * size_t(width) + size_t(x)) * 4; }
  const uint8_t* at(int x, int y) const { return pixels.data() + (size_t(y) * size_t(width) + size_t(x)) * 4; }
  bool empty() const { return width <= 0 || height <= 0; }

  // Half the size, rounded down: each pixel the mean of a 2 × 2 block (a side of one pixel
  // counts twice).
  Image Halved() const;
  std::vector<Image> MakeMips() const;
  void BuildMips();
  bool HasCurrentMips() const { return !mips.empty() && mipsVersion == version; }

  static std::optional<Image> LoadPng(const std::string& path);
  bool SavePng(const std::string& path) const;
};
