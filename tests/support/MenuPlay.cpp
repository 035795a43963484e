/*
 * Goes from the menu into a level by calling the screens' click handlers directly, with no pointer
 * input.
 */
#include "tests/support/MenuPlay.h"

#include "engine/core/Engine.h"
#include "game/screens/level/BuffItem.h"
#include "game/screens/level/UILevelStart.h"
#include "game/screens/menu/UIMenu.h"

void PlayFromMenu(HeadlessLoop& loop) {
  if (UIMenu* menu = UIMenu::Get()) menu->OnClickStart();
  PlayOnLevelStart(loop);
}

bool PlayOnLevelStart(HeadlessLoop& loop) {
  UILevelStart* start = UILevelStart::Get();
  if (!start || !start->IsShown()) return false;
  // The wait comes before the lesson is read, so a lesson that starts during the pop-in is still
  // seen.
  loop.RunSeconds(0.5f);
  if (start->curTutorial != UILevelStart::Lesson::None && !start->BuffItems.empty()) start->BuffItems[0]->OnClickBuffBtn();
  start->OnClickPlayBtn();
  return true;
}
