#pragma once

#include "engine/core/Event.h"

// The display language changed (its language number): localized texts, pictures and fonts
// follow it. Raised by the localization manager whenever it loads a language.
struct LanguageEvents {
  static inline Event<int> LanguageChanged;
};
