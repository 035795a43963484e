#include "game/screens/level/HudProps.h"

#include "game/persist/PrefsManager.h"

const std::array<HudProps::Prop, HudProps::Count> HudProps::Props{{
    {"TakeBack", 2, GameDefine::ToolType::TakeBack, "BackProps", true},
    {"Tips", 1, GameDefine::ToolType::Tips, "PromptProps", true},
    {"Timefreeze", 3, GameDefine::ToolType::TimeFreeze, "PauseProps", false},
    {"Shake", 4, GameDefine::ToolType::Shake, "ShakeProps", false},
}};

HudProps::Click HudProps::Decide(int index, const ClickState& state) {
  const Prop& prop = Props[index];
  if (state.paused || !state.unlocked || (prop.needsDrag && !state.canDrag)) return Click::Refused;
  if (state.tutorialType != NoTutorial && state.tutorialType != prop.tutorialType) return Click::Refused;
  return state.stock <= 0 ? Click::OpenStore : Click::Perform;
}

int HudProps::Stock(int index) {
  switch (index) {
    case TakeBack: return PrefsManager::GetTakeBackNum();
    case Tips: return PrefsManager::GetTipsNum();
    case TimeFreeze: return PrefsManager::GetTimeFreezeNum();
    default: return PrefsManager::GetShakeNum();
  }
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
