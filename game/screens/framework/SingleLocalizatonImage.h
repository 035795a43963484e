#pragma once
#include <string>
#include <vector>

#include "game/screens/framework/LanguageFollower.h"

namespace ui {
class Image;
}

// A picture with words in it, drawn once per language: shows the sprite named for the
// player's language and follows a language change.
class SingleLocalizatonImage : public LanguageFollower {
 public:
  enum Atlas { MainAtlas = 0, ThemeAtlas = 1, GameAtlas = 2, LoadingAtlas = 3 };  // any other: the game-room atlas

  ui::Image* curimage = nullptr;       // the picture on this element when unset
  std::vector<std::string> ImageNames;  // by language number; empty or missing: keep the picture
  bool IsResetSize = false;             // size the element to the sprite
  int AtlasIndex = MainAtlas;

 protected:
  void show() override;
};
