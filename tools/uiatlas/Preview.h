#pragma once
#include <map>
#include <string>
#include <vector>

#include "Atlas.h"
#include "Text.h"

struct DrawnSprite {
  const SpriteSpec* entry;
  Canvas art;
};

// Each atlas page over a checkerboard, and a mock game screen built from the sprites, written
// into `dir` so the art can be judged by eye.
void WritePreviews(const std::vector<AtlasPage>& pages, const std::map<std::string, DrawnSprite>& sprites,
                   const Font& font, const std::string& dir);
