/*
 * Loads a packed atlas from the build output by pairing its picture with the text file of rects,
 * and measures opacity within a rect.
 */
#include "BuiltAtlas.h"

#include <fstream>
#include <sstream>

std::string BuiltAsset(const std::string& relative) { return std::string(TRIO_BUILT_ASSETS) + "/" + relative; }

std::optional<BuiltAtlas> LoadBuiltAtlas(const std::string& name) {
  auto picture = Image::LoadPng(BuiltAsset(name + ".png"));
  std::ifstream in(BuiltAsset(name + ".txt"));
  if (!picture || !in) return std::nullopt;
  BuiltAtlas atlas{std::move(*picture), {}, {}};
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    AtlasRect r;
    // Fields are split at whitespace, so a name cannot contain spaces; anything after the ninth
    // field is ignored.
    if (!(fields >> r.name >> r.x >> r.y >> r.w >> r.h >> r.left >> r.bottom >> r.right >> r.top)) return std::nullopt;
    atlas.rects.push_back(r);
    // When a name repeats, the later line wins here, while rects keeps both.
    atlas.byName[r.name] = r;
  }
  return atlas;
}

int MaxAlpha(const Image& picture, const AtlasRect& r) {
  int best = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) best = std::max(best, int(picture.at(x, y)[3]));
  return best;
}
