#pragma once
#include "engine/ui/LayoutNode.h"

// Where everything of the gameplay HUD sits and how it looks: the top bar (pause, level,
// clock, stars, combo gauge), the praise badge, the time booster badge and the prop row.
ui::layout::Node UIGamePlayLayout();

// The prop buttons' element names, in prop order.
inline constexpr const char* HudPropButtons[4] = {"ToolsGroup/TakeBackBtn", "ToolsGroup/TipsBtn",
                                                  "ToolsGroup/TimeFreezeBtn", "ToolsGroup/ShakeBtn"};
