/*
 * Loads and saves PNG pictures as four bytes per pixel and makes their smaller mip levels. The
 * loader registered here lets the resource system fetch a picture by asset path, which ends in the
 * same PNG reading as a direct load.
 */
#include "engine/render/Image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

// "Backgrounds/bg_theme_01.png" or "Backgrounds/bg_theme_01".
std::shared_ptr<Image> loadResource(const std::string& path) {
  auto file = Files::FindAsset(path, {"", ".png"});
  if (!file) {
    Log::Warning("Image: no picture at " + path);
    return nullptr;
  }
  auto image = Image::LoadPng(*file);
  // LoadPng has already logged the reason.
  if (!image) return nullptr;
  return std::make_shared<Image>(std::move(*image));
}

// Initialising this constant does the registration, so no other code has to call it.
[[maybe_unused]] const bool registered = [] {
  Resources::RegisterLoader<Image>(loadResource);
  return true;
}();

}  // namespace

// Each new pixel averages a 2x2 block per channel, rounding down: 10, 11, 11, 11 gives 10. The
// clamps matter when a side is 1 pixel: the same row or column is then read twice.
Image Image::Halved() const {
  Image out(std::max(width / 2, 1), std::max(height / 2, 1));
  const size_t stride = size_t(width) * 4;
  for (int y = 0; y < out.height; ++y) {
    const uint8_t* row0 = pixels.data() + size_t(std::min(y * 2, height - 1)) * stride;
    const uint8_t* row1 = pixels.data() + size_t(std::min(y * 2 + 1, height - 1)) * stride;
    uint8_t* dst = out.at(0, y);
    for (int x = 0; x < out.width; ++x) {
      size_t a = size_t(std::min(x * 2, width - 1)) * 4, b = size_t(std::min(x * 2 + 1, width - 1)) * 4;
      for (int c = 0; c < 4; ++c) dst[x * 4 + c] = uint8_t((row0[a + c] + row0[b + c] + row1[a + c] + row1[b + c]) / 4);
    }
  }
  return out;
}

// The chain leaves out the full-size picture: 8x2 gives 4x1, 2x1 and 1x1.
std::vector<Image> Image::MakeMips() const {
  std::vector<Image> chain;
  if (empty()) return chain;
  const Image* last = this;
  while (last->width > 1 || last->height > 1) {
    Image next = last->Halved();
    chain.push_back(std::move(next));
    // Taken again after each push, because a growing vector moves its elements.
    last = &chain.back();
  }
  return chain;
}

void Image::BuildMips() {
  mips = MakeMips();
  // Records which version of the picture the chain was made from.
  mipsVersion = version;
}

std::optional<Image> Image::LoadPng(const std::string& path) {
  int w = 0, h = 0, channels = 0;
  // The 4 asks for four channels whatever the file holds, which the copy below relies on for its
  // size.
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) {
    Log::Warning("Image: cannot read " + path);
    return std::nullopt;
  }
  Image img(w, h);
  std::copy(data, data + size_t(w) * size_t(h) * 4, img.pixels.begin());
  stbi_image_free(data);
  return img;
}

// An empty picture returns false without a log entry.
bool Image::SavePng(const std::string& path) const {
  if (empty()) return false;
  bool ok = stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
  if (!ok) Log::Error("Image: cannot write " + path);
  return ok;
}
