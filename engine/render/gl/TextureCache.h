#pragma once
#include <memory>
#include <unordered_map>

#include "engine/render/Image.h"
#include "engine/render/gl/GL.h"

// GPU textures made from Images, uploaded on first use and again when the image's version
// changes, with mip maps; half resolution and anisotropic filtering follow the render settings
// at upload time. A plain white texture stands in for "no texture".
class TextureCache {
 public:
  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  GLuint Get(const std::shared_ptr<const Image>& image);
  GLuint white() const { return white_; }
  void DropUnused();

 private:
  struct Entry {
    std::weak_ptr<const Image> source;
    GLuint texture = 0;
    uint64_t version = 0;
  };
  void upload(Entry& e, const Image& image);
  std::unordered_map<const Image*, Entry> entries_;
  GLuint white_ = 0;
  float maxAnisotropy_ = 1;
};
