#pragma once

class HeadlessLoop;

// The menu's Play as a player goes through it: from level 2 on the level start screen opens,
// and its Play (pressed once it has popped in, no booster picked, the magnet tapped when its
// lesson asks for it) starts the level.
void PlayFromMenu(HeadlessLoop& loop);
// Play on the level start screen when it is open; false when it is not.
bool PlayOnLevelStart(HeadlessLoop& loop);
