#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/ui/Sprite.h"

namespace ui {

// A set of sprites packed into one image, loaded by
//   Resources::Load<ui::SpriteAtlas>("Atlas/Match")
// from two files found under the asset roots:
//   Atlas/Match.png   the packed picture (RGBA, straight alpha)
//   Atlas/Match.txt   one line per sprite:
//                       name x y w h borderL borderB borderR borderT [pivotX pivotY]
//                     x, y: the sprite's top-left corner in the PNG, in pixels, y counted down
//                     from the top row (as image editors count); w, h its size; the four
//                     borders are the 9-slice insets in pixels (0 0 0 0 when it has none);
//                     pivot optional, 0..1 from the bottom-left (default 0.5 0.5).
//                     Blank lines and lines starting with '#' are skipped. Names have no spaces.
// Example:
//   # name            x   y   w   h   L  B  R  T
//   common_bg         0   0 128 128  40 40 40 40
//   icon_coin       128   0  64  64   0  0  0  0
//   game_star_fly   192   0  48  48   0  0  0  0  0.5 0.4
class SpriteAtlas {
 public:
  // Reads an atlas from its two files; none when the picture or the rect file is missing.
  static std::shared_ptr<SpriteAtlas> LoadFiles(const std::string& pngPath, const std::string& rectPath);
  // Builds an atlas from an image already in memory and the text of a rect file.
  static std::shared_ptr<SpriteAtlas> Parse(std::shared_ptr<const Image> texture, std::string_view rects,
                                            std::string_view sourceName = "atlas");

  // The named sprite; none (and a warning in the log) when the atlas has no such sprite.
  std::shared_ptr<const Sprite> GetSprite(std::string_view name) const;
  bool HasSprite(std::string_view name) const;
  size_t spriteCount() const { return sprites_.size(); }
  const std::shared_ptr<const Image>& texture() const { return texture_; }
  const std::string& name() const { return name_; }
  // Gives the picture of an atlas read from files its mip maps (on the thread that read it,
  // before the atlas is shared); drawing would make them otherwise.
  void BuildMips();

 private:
  std::string name_;
  std::shared_ptr<const Image> texture_;
  std::shared_ptr<Image> ownPicture_;  // the same picture, when the atlas read it itself
  std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites_;
};

}  // namespace ui
