#include "engine/render/gl/TextureCache.h"

#include <algorithm>

#include "engine/render/RenderSettings.h"

namespace {

// Each output pixel is the mean of a 2 × 2 block.
Image halve(const Image& in) {
  Image out(std::max(in.width / 2, 1), std::max(in.height / 2, 1));
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (int dy = 0; dy < 2; ++dy)
          for (int dx = 0; dx < 2; ++dx)
            sum += in.at(std::min(x * 2 + dx, in.width - 1), std::min(y * 2 + dy, in.height - 1))[c];
        out.at(x, y)[c] = uint8_t(sum / 4);
      }
  return out;
}

}  // namespace

TextureCache::TextureCache() {
  gl::GenTextures(1, &white_);
  gl::BindTexture(GL_TEXTURE_2D, white_);
  const uint8_t pixel[4] = {255, 255, 255, 255};
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  if (gl::HasExtension("GL_EXT_texture_filter_anisotropic") || gl::HasExtension("GL_ARB_texture_filter_anisotropic"))
    gl::GetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maxAnisotropy_);
}

TextureCache::~TextureCache() {
  for (auto& [key, e] : entries_) gl::DeleteTextures(1, &e.texture);
  gl::DeleteTextures(1, &white_);
}

GLuint TextureCache::Get(const std::shared_ptr<const Image>& image) {
  if (!image || image->empty()) return white_;
  Entry& e = entries_[image.get()];
  if (e.source.expired()) {
    e.source = image;
    e.version = 0;
  }
  if (!e.texture) gl::GenTextures(1, &e.texture);
  if (e.version != image->version) {
    upload(e, *image);
    e.version = image->version;
  }
  return e.texture;
}

void TextureCache::upload(Entry& e, const Image& image) {
  const RenderSettings& settings = RenderSettings::Current();
  Image half;
  const Image* source = &image;
  if (settings.textureResolution == TextureResolution::Half && image.width > 1 && image.height > 1) {
    half = halve(image);
    source = &half;
  }
  gl::BindTexture(GL_TEXTURE_2D, e.texture);
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, source->width, source->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 source->pixels.data());
  gl::GenerateMipmap(GL_TEXTURE_2D);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (maxAnisotropy_ > 1)
    gl::TexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT,
                      settings.anisotropicFiltering ? std::min(maxAnisotropy_, 8.0f) : 1.0f);
}

void TextureCache::DropUnused() {
  std::erase_if(entries_, [](auto& kv) {
    if (!kv.second.source.expired()) return false;
    gl::DeleteTextures(1, &kv.second.texture);
    return true;
  });
}
