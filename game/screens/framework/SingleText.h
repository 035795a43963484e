#pragma once
#include <string>

#include "engine/core/Component.h"

namespace ui {
class Text;
}

// A caption that reads the same in every language ("x5", a number, a name): its text stays,
// its font follows the player's language.
class SingleText : public Component {
 public:
  ui::Text* text = nullptr;  // the label on this element when unset
  std::string defaultMessage;

  void Awake() override;
  void Start() override;  // the first showing, unless already shown
  void OnDestroy() override;
  void Refresh();

 private:
  bool shown_ = false;  // set once: a screen may change the text after its first showing
};
