#pragma once
#include <string>

#include "game/screens/framework/LanguageFollower.h"

namespace ui {
class Text;
}

// A fixed caption taken from the text table by key (the default text where the table has
// none), in the player's language and font; it follows a language change.
class SingleLocalizationText : public LanguageFollower {
 public:
  ui::Text* text = nullptr;  // the label on this element when unset
  std::string key;
  std::string defaultMessage;

 protected:
  void show() override;
};
