#include "engine/render/Image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/core/Log.h"

std::optional<Image> Image::LoadPng(const std::string& path) {
  int w = 0, h = 0, channels = 0;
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

bool Image::SavePng(const std::string& path) const {
  if (empty()) return false;
  bool ok = stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
  if (!ok) Log::Error("Image: cannot write " + path);
  return ok;
}
