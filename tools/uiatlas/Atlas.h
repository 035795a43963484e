#pragma once
#include <string>
#include <vector>

#include "Canvas.h"
#include "Manifest.h"

struct PlacedSprite {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;  // pixels, y from the top of the picture
  Border border;
};

struct AtlasPage {
  std::string name;  // e.g. "Atlas/Match"
  Canvas picture;
  std::vector<PlacedSprite> sprites;
};

struct SpriteArt {
  const SpriteSpec* entry;
  const Canvas* art;
};

// Packs the sprites into the smallest page that holds them: a power-of-two width, the height a
// half, three quarters or all of it (up to 4096 square),
// each with a clear gap and its edge pixels repeated once so filtering never bleeds.
// Throws std::runtime_error when they do not fit.
AtlasPage PackAtlas(const std::string& name, const std::vector<SpriteArt>& sprites);

// Writes <dir>/<name>.png and <dir>/<name>.txt, one line per sprite:
// "name x y width height borderLeft borderBottom borderRight borderTop".
void WriteAtlas(const AtlasPage& page, const std::string& dir);
