#pragma once
#include <map>
#include <string>
#include <vector>

// Nine-slice insets in pixels, measured from each edge of the sprite.
struct Border {
  int left = 0, bottom = 0, right = 0, top = 0;
};

// One line of the sprite list: what to draw, how big, and where it goes.
struct SpriteSpec {
  std::string name;
  std::string atlas;   // "Atlas/..." is packed into that atlas; anything else is a folder of single pictures
  std::string source;  // "emoji:<file>[+<file>@cx:cy:scale]..." or "draw:<painter>"
  std::map<std::string, std::string> args;
  int width = 0, height = 0;
  Border border;
  int line = 0;

  std::string Arg(const std::string& key, const std::string& fallback = "") const;
  float Number(const std::string& key, float fallback) const;
};

bool IsAtlas(const std::string& atlas);

// Reads the sprite list (CSV with a header line: name,atlas,source,args,width,height,border).
// Throws std::runtime_error with the line number on malformed lines or repeated names.
std::vector<SpriteSpec> ReadManifest(const std::string& path);
