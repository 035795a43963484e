#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace ui {
class Image;
}

// A picture with words in it, drawn once per language: shows the sprite named for the
// player's language and follows a language change.
class SingleLocalizatonImage : public Component {
 public:
  enum Atlas { MainAtlas = 0, ThemeAtlas = 1, GameAtlas = 2, LoadingAtlas = 3 };  // any other: the game-room atlas

  ui::Image* curimage = nullptr;       // the picture on this element when unset
  std::vector<std::string> ImageNames;  // by language number; empty or missing: keep the picture
  bool IsResetSize = false;             // size the element to the sprite
  int AtlasIndex = MainAtlas;

  void Awake() override;
  void Start() override;  // the first showing, unless already shown
  void OnDestroy() override;
  void Refresh();

 private:
  bool shown_ = false;  // set once: a screen may change the text after its first showing
};
