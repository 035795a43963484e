/*
 * Reads a picture and a text list of rectangles into a map of named, immutable sprites that share
 * the picture. A resource request finds the two files and passes them to LoadFiles, which reads
 * both and lets Parse build the map. Parse also works alone on an image already in memory; such an
 * atlas has no ownPicture_, so BuildMips does nothing for it.
 */
#include "engine/ui/SpriteAtlas.h"

#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Image.h"

namespace ui {
namespace {

std::shared_ptr<SpriteAtlas> loadResource(const std::string& path) {
  auto png = Files::FindAsset(path, {".png"});
  auto rects = Files::FindAsset(path, {".txt"});
  if (!png || !rects) {
    Log::Warning("SpriteAtlas: no atlas at " + path);
    return nullptr;
  }
  return SpriteAtlas::LoadFiles(*png, *rects);
}

// The initializer exists for its side effect: it registers the loader during static
// initialization, and the bool only gives it a variable to hang on.
const bool registered = [] {
  Resources::RegisterLoader<SpriteAtlas>(loadResource);
  return true;
}();

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::LoadFiles(const std::string& pngPath, const std::string& rectPath) {
  auto image = Image::LoadPng(pngPath);
  auto text = Files::ReadText(rectPath);
  if (!image || !text) {
    Log::Warning("SpriteAtlas: cannot read " + pngPath + " / " + rectPath);
    return nullptr;
  }
  // One image is held through two pointers: the sprites get it as const, while ownPicture_ stays
  // writable so that BuildMips can still change it.
  auto picture = std::make_shared<Image>(std::move(*image));
  auto atlas = Parse(picture, *text, rectPath);
  atlas->ownPicture_ = picture;
  return atlas;
}

void SpriteAtlas::BuildMips() {
  if (ownPicture_) ownPicture_->BuildMips();
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(std::shared_ptr<const Image> texture, std::string_view rects,
                                                std::string_view sourceName) {
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->name_ = std::string(sourceName);
  atlas->texture_ = texture;
  std::istringstream in{std::string(rects)};
  std::string line;
  for (int lineNo = 1; std::getline(in, line); ++lineNo) {
    std::istringstream fields(line);
    Sprite s;
    if (!(fields >> s.name) || s.name[0] == '#') continue;
    fields >> s.rect.x >> s.rect.y >> s.rect.z >> s.rect.w >> s.border.x >> s.border.y >> s.border.z >> s.border.w;
    // A missing or non-numeric field costs only this line; the rest of the atlas still loads.
    if (!fields) {
      Log::Warning("SpriteAtlas: " + atlas->name_ + " line " + std::to_string(lineNo) + " is not a sprite");
      continue;
    }
    // A failed read can leave one component set or zeroed, so both go back to the default: "0.3"
    // alone gives (0.5, 0.5).
    if (!(fields >> s.pivot.x >> s.pivot.y)) s.pivot = glm::vec2(0.5f);
    s.texture = texture;
    // The key is copied first because the right side of the assignment runs before the subscript
    // and would already have moved the name away. A repeated name replaces the earlier sprite.
    std::string key = s.name;
    atlas->sprites_[key] = std::make_shared<const Sprite>(std::move(s));
  }
  return atlas;
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  auto it = sprites_.find(std::string(name));
  if (it != sprites_.end()) return it->second;
  Log::Warning("SpriteAtlas: " + name_ + " has no sprite " + std::string(name));
  return nullptr;
}

bool SpriteAtlas::HasSprite(std::string_view name) const { return sprites_.count(std::string(name)) > 0; }

}  // namespace ui
