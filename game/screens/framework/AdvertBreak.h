#pragma once
#include <functional>

class Component;

// Leaving a screen past an interstitial advert: when the pacing shows one, the black
// transition starts 0.2 s later on `owner`'s clock and calls `covered` once the screen is
// dark and `done` once it has lifted.
struct AdvertBreak {
  // False, with nothing called, when no advert was shown.
  static bool Cover(Component* owner, std::function<void()> covered, std::function<void()> done);
  // Cover; without an advert `covered` and then `done` are called at once.
  static void Leave(Component* owner, std::function<void()> covered, std::function<void()> done);
};
