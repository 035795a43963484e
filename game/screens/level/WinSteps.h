#pragma once
#include "game/screens/framework/UIManager.h"

// Opens the screen of a step of the win sequence; the won result when the step is the result
// or its screen is not there.
void ShowWinStep(UIManager::WinScreen step);
