#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"

// One packed atlas as the build wrote it: the picture and its rect lines.
struct AtlasRect {
  std::string name;
  int x = 0, y = 0, w = 0, h = 0;
  int left = 0, bottom = 0, right = 0, top = 0;
};

struct BuiltAtlas {
  Image picture;
  std::vector<AtlasRect> rects;
  std::map<std::string, AtlasRect> byName;
};

std::string BuiltAsset(const std::string& relative);
// Reads "<built assets>/<name>.png" and ".txt"; none when either is missing or a line is malformed.
std::optional<BuiltAtlas> LoadBuiltAtlas(const std::string& name);
// Largest alpha inside the rectangle, 0..255.
int MaxAlpha(const Image& picture, const AtlasRect& r);
