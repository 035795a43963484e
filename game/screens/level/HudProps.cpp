/*
 * Maps a prop button's index to its names, its stored count and the outcome of a click. Decide
 * touches no storage: the caller fills ClickState, for which Stock and Unlocked supply values, and
 * acts on the returned Click. Stock and AddStock treat an index other than the first three as
 * Shake, while Decide and Unlocked index Props directly and need 0 to 3.
 */
#include "game/screens/level/HudProps.h"

#include "engine/core/Log.h"
#include "game/persist/PrefsManager.h"

// Rows must stay in the order of HudProps::Index, because the index is used directly as the
// position.
const std::array<HudProps::Prop, HudProps::Count> HudProps::Props{{
    {"TakeBack", TutorialType::toolTakeBack, GameDefine::ToolType::TakeBack, "BackProps", true},
    {"Tips", TutorialType::toolTips, GameDefine::ToolType::Tips, "PromptProps", true},
    {"Timefreeze", TutorialType::toolTimeFreeze, GameDefine::ToolType::TimeFreeze, "PauseProps", false},
    {"Shake", TutorialType::toolShake, GameDefine::ToolType::Shake, "ShakeProps", false},
}};

HudProps::Click HudProps::Decide(int index, const ClickState& state) {
  const Prop& prop = Props[index];
  if (state.paused || !state.unlocked || (prop.needsDrag && !state.canDrag)) return Click::Refused;
  // A running lesson admits only its own prop: during toolTips a click on Shake is refused, even
  // with stock. Refusals come before the stock check, so a locked button never opens the store.
  if (state.tutorialType != TutorialType::None && state.tutorialType != prop.tutorialType) return Click::Refused;
  return state.stock <= 0 ? Click::OpenStore : Click::Perform;
}

int HudProps::Stock(int index) {
  int stored = 0;
  switch (index) {
    case TakeBack: stored = PrefsManager::GetTakeBackNum(); break;
    case Tips: stored = PrefsManager::GetTipsNum(); break;
    case TimeFreeze: stored = PrefsManager::GetTimeFreezeNum(); break;
    default: stored = PrefsManager::GetShakeNum(); break;
  }
  if (stored >= 0) return stored;
  Log::Warning("HudProps: stored count " + std::to_string(stored) + " of " + Props[size_t(index)].unlockFlag +
               " is negative; reading 0");
  return 0;
}

void HudProps::AddStock(int index, int value) {
  switch (index) {
    case TakeBack: PrefsManager::AddTakeBackNum(value); break;
    case Tips: PrefsManager::AddTipsNum(value); break;
    case TimeFreeze: PrefsManager::AddTimeFreezeNum(value); break;
    default: PrefsManager::AddShakeNum(value); break;
  }
}

bool HudProps::Unlocked(int index) { return PrefsManager::GetToolTutorial(Props[index].unlockFlag) != 0; }
