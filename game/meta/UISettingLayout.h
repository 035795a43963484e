#pragma once
#include "engine/ui/LayoutNode.h"

// The settings pop-up: a title, one row each for vibration, sound and music with an on/off
// switch ("<Name>Btn" holding "<name>On" and "<name>Off" groups), and a close button.
ui::layout::Node UISettingLayout();
