#pragma once
#include <vector>

#include "engine/ui/LayoutNode.h"
#include "game/core/GameDefine.h"

// One room of the list: its element under "PopGroup/List", the room it starts and its look.
// The old drag room's addIndex is 2, so that its daily lock (room number 2) is its own and
// not the tap room's (room number 1).
struct GameRoomEntry {
  const char* name;
  GameDefine::GameMode mode;
  int addIndex;
  const char* icon;
  const char* titleKey;
  const char* title;
  const char* hintKey;
  const char* hint;
};
const std::vector<GameRoomEntry>& GameRoomEntries();

// The room list pop-up: title, back button, one card per room with its start button (and its
// locked look, "StartBtn/DisableGroup").
ui::layout::Node UIGameRoomLayout();
