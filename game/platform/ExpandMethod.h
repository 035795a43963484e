#pragma once
#include <string>

namespace ui {
class Text;
}

// Setting a label's text in the player's language.
struct ExpandMethod {
  // Switches the label to the current language's font (when the localization manager
  // exists), then sets the text.
  static void SetLocalText(ui::Text* text, const std::string& message);
  // The font switch alone: the family of the current language, and the same look (material)
  // in that family; back in English a label of the second family returns to the first. A
  // missing material is logged and the label keeps the new font.
  static void SetFontAsset(ui::Text& text);
};
