#pragma once
#include <array>
#include <string>

#include "game/core/GameDefine.h"
#include "game/core/TutorialType.h"

// The four prop buttons of the HUD: what each one is called in the store, the progress store
// and the analytics, and whether a click on one is refused, sells or performs the prop.
struct HudProps {
  enum Index { TakeBack = 0, Tips = 1, TimeFreeze = 2, Shake = 3, Count = 4 };

  struct Prop {
    std::string unlockFlag;  // the tutorial flag that unlocks the button
    TutorialType tutorialType;  // the lesson that may use the button while it runs
    GameDefine::ToolType storeType;
    std::string analyticsName;
    bool needsDrag;          // refused while input is blocked by a running tips action
  };
  static const std::array<Prop, Count> Props;

  struct ClickState {
    bool paused = false;
    bool unlocked = true;
    bool canDrag = true;
    TutorialType tutorialType = TutorialType::None;
    int stock = 0;
  };
  enum class Click { Refused, OpenStore, Perform };
  static Click Decide(int index, const ClickState& state);

  // The stored count, never below 0 (a negative stored count is read as none).
  static int Stock(int index);
  static void AddStock(int index, int value);
  static bool Unlocked(int index);
  // Badge text and size: the count at 24, or "+" at 34 when there is none.
  static std::string BadgeText(int stock) { return stock > 0 ? std::to_string(stock) : "+"; }
  static float BadgeFontSize(int stock) { return stock > 0 ? 24.0f : 34.0f; }
};
