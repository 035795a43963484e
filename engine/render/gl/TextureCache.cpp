/*
 * Maps an Image's address to a GL texture and brings that texture up to date when it is asked for.
 * Get finds or makes the entry and calls upload only when the versions differ, so an unchanged
 * image costs a lookup. Entries hold weak references: the cache keeps no image alive, and
 * DropUnused deletes the textures of those that are gone. The GL context must be current from
 * construction to destruction.
 */
#include "engine/render/gl/TextureCache.h"

#include <algorithm>

#include "engine/render/RenderSettings.h"

TextureCache::TextureCache() {
  gl::GenTextures(1, &white_);
  gl::BindTexture(GL_TEXTURE_2D, white_);
  const uint8_t pixel[4] = {255, 255, 255, 255};
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // Without either extension maxAnisotropy_ stays 1, and upload then leaves out a parameter that
  // GL would reject.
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
  // Expired means a new entry, or a freed image whose address another one now has. Version 0 makes
  // any nonzero version upload, and an existing texture name is reused.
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

// Mip maps are made on the CPU (a software renderer makes them far slower), or taken from the
// picture when it came with them; half resolution starts the texture at the first of them.
void TextureCache::upload(Entry& e, const Image& image) {
  const RenderSettings& settings = RenderSettings::Current();
  std::vector<Image> made;
  const std::vector<Image>* mips = &image.mips;
  if (!image.HasCurrentMips()) {
    made = image.MakeMips();
    mips = &made;
  }
  std::vector<const Image*> levels{&image};
  for (const Image& m : *mips) levels.push_back(&m);
  // A 256x256 image then has its 128x128 mip as level 0; an image without mips keeps its full
  // size.
  if (settings.textureResolution == TextureResolution::Half && levels.size() > 1) levels.erase(levels.begin());
  gl::BindTexture(GL_TEXTURE_2D, e.texture);
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (size_t i = 0; i < levels.size(); ++i)
    gl::TexImage2D(GL_TEXTURE_2D, GLint(i), GL_RGBA8, levels[i]->width, levels[i]->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   levels[i]->pixels.data());
  // GL expects levels down to 1x1 by default; a chain that ends earlier would leave the texture
  // incomplete.
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, GLint(levels.size() - 1));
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
