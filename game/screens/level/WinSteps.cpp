/*
 * Turns a win step into a screen type, looks that screen up and shows it, with the result screen
 * as the fallback.
 */
#include "game/screens/level/WinSteps.h"

#include "game/screens/level/UIResult.h"

namespace {

UITYPE TypeOf(UIManager::WinScreen step) {
  switch (step) {
    case UIManager::WinScreen::Rate: return UITYPE::RATE;
    case UIManager::WinScreen::NewTheme: return UITYPE::NEWTHEME;
    case UIManager::WinScreen::ExtraBox: return UITYPE::EXTRABOX;
    case UIManager::WinScreen::Result: break;
  }
  return UITYPE::RESULT;
}

}  // namespace

void ShowWinStep(UIManager::WinScreen step) {
  // The result skips the lookup because UIResult is opened through its own ShowUI arguments.
  if (step != UIManager::WinScreen::Result)
    if (UIBase* screen = UIBase::ScreenOf(TypeOf(step))) return screen->ShowUI();
  if (UIResult* result = UIResult::Get()) result->ShowUI(true, false);
}
