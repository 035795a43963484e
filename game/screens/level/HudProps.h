#pragma once
#include <array>
#include <string>

#include "game/core/GameDefine.h"

// The four prop buttons of the HUD: what each one is called in the store, the progress store
// and the analytics, and whether a click on one is refused, sells or performs the prop.
struct HudProps {
  enum Index { TakeBack = 0, Tips = 1, TimeFreeze = 2, Shake = 3, Count = 4 };

  struct Prop {
    std::string unlockFlag;  // the tutorial flag that unlocks the button
    int tutorialType;        // the tutorial that may use the button while it runs
    GameDefine::ToolType storeType;
    std::string analyticsName;
    bool needsDrag;          // refused while input is blocked by a running tips action
  };
  static const std::array<Prop, Count> Props;
  static constexpr int NoTutorial = 0;

  struct ClickState {
    bool paused = false;
    bool unlocked = true;
    bool canDrag = true;
    int tutorialType = NoTutorial;
    int stock = 0;
  };
  enum class Click { Refused, OpenStore, Perform };
  static Click Decide(int index, const ClickState& state);

  static int Stock(int index);
  static void AddStock(int index, int value);
  static bool Unlocked(int index);
  // Badge text and size: the count at 24, or "+" at 34 when there is none.
  static std::string BadgeText(int stock) { return stock > 0 ? std::to_string(stock) : "+"; }
  static float BadgeFontSize(int stock) { return stock > 0 ? 24.0f : 34.0f; }
};
