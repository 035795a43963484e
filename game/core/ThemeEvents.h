#pragma once
#include <string>

#include "engine/core/Event.h"

// The current theme changed (its ID): the field's kinds and box, the theme ball, the floor,
// the background and the menu's logo follow it. Raised by the theme screens when a choice
// takes effect and by the start-up check of the stored theme.
struct ThemeEvents {
  static inline Event<const std::string&> ThemeChanged;
};
