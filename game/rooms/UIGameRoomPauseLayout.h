#pragma once
#include "engine/ui/LayoutNode.h"

// The rooms' pause pop-up: title, close, home and continue.
ui::layout::Node UIGameRoomPauseLayout();
