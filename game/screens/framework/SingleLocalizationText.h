#pragma once
#include <string>

#include "engine/core/Component.h"

namespace ui {
class Text;
}

// A fixed caption taken from the text table by key (the default text where the table has
// none), in the player's language and font; it follows a language change.
class SingleLocalizationText : public Component {
 public:
  ui::Text* text = nullptr;  // the label on this element when unset
  std::string key;
  std::string defaultMessage;

  void Awake() override;
  void Start() override;  // the first showing, unless already shown
  void OnDestroy() override;
  void Refresh();

 private:
  bool shown_ = false;  // set once: a screen may change the text after its first showing
};
