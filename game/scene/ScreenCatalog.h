#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "game/screens/framework/UITYPE.h"

// Every screen of the game, opened straight away with the state it needs (trioheap --screen
// NAME): for pictures and tests, without playing up to it. A new screen adds one entry.
namespace ScreenCatalog {

// What an entry may use to prepare its state.
struct Request {
  int level = 0;  // the level played on the way (0: the stored level, as the menu's Play)
};

struct Entry {
  std::string_view name;
  std::string_view description;  // one line, for --help
  UITYPE type;                   // the screen that is open, and owns the back key, once done
  std::string_view part;         // the group of that screen this state shows ("": the screen itself)
  // Prepares the state and opens the screen, in the game scene just built.
  Routine (*open)(Request request);
  bool overMenu = false;  // a pop-up of the menu, which stays shown beneath it
};

const std::vector<Entry>& Entries();
const Entry* Find(std::string_view name);
// One line per entry, for --help.
std::string Usage();

// Opens the entry in the game scene just built (from GameScene::OnBuilt).
void Open(const Entry& entry, Request request = {});
// Whether the screen opened last is open and its show animations have run.
bool Settled();

}  // namespace ScreenCatalog
