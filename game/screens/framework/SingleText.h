#pragma once
#include <string>

#include "game/screens/framework/LanguageFollower.h"

namespace ui {
class Text;
}

// A caption that reads the same in every language ("x5", a number, a name): its text stays,
// its font follows the player's language.
class SingleText : public LanguageFollower {
 public:
  ui::Text* text = nullptr;  // the label on this element when unset
  std::string defaultMessage;

 protected:
  void show() override;
};
