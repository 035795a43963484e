// The screen manager's part in the end of a level.
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/data/DailyChallengeData.h"
#include "game/data/LevelData.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/FlurryManager.h"
#include "game/platform/Tools.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/UIGamePlay.h"
#include "game/screens/level/UIResult.h"

namespace {

using Mode = GameDefine::GameMode;

// A type with no registered screen is passed over, so OnGameFinished can close screens without
// knowing which of them exist.
void Close(UITYPE type) {
  if (UIBase* screen = UIBase::ScreenOf(type)) screen->CloseUI();
}

void ShowResult(bool win, bool full) {
  if (UIResult* result = UIResult::Get()) result->ShowUI(win, full);
}

// The screen of a win step, or none when that part of the game is not there.
UIBase* WinStepScreen(UIManager::WinScreen step) {
  switch (step) {
    case UIManager::WinScreen::Rate: return UIBase::ScreenOf(UITYPE::RATE);
    case UIManager::WinScreen::NewTheme: return UIBase::ScreenOf(UITYPE::NEWTHEME);
    case UIManager::WinScreen::ExtraBox: return UIBase::ScreenOf(UITYPE::EXTRABOX);
    case UIManager::WinScreen::Result: return nullptr;
  }
  return nullptr;
}

}  // namespace

// Reports the end first, then shows a screen: a loss gets its result at once, a win may wait for
// the stars. Without a GameManager the stored level is used and the mode counts as normal.
void UIManager::OnGameFinished(bool IsWin, bool IsContainerFull) {
  Close(UITYPE::PAUSE);
  Close(UITYPE::MENU);
  Close(UITYPE::RESULT);
  GameManager* flow = GameManager::Instance();
  int level = flow ? flow->CurLevel : storedLevel();
  bool normal = !flow || flow->CurGameMode == Mode::Normal;
  reportLevelEnd(IsWin, IsContainerFull, level);
  if (IsWin) {
    // The win is counted before winSequence runs, because NextWinScreen decides on the extra box
    // from the win count.
    CountWin();
    // Outside normal mode CurLevel serves only the report; the win steps go by the stored level.
    if (!normal) level = storedLevel();
    UIGamePlay* hud = UIGamePlay::Get();
    if (level > 1 && hud) {
      // The sequence starts half a second after the time given by TimeToStar: 1.2 s there makes a
      // delay of 1.7 s.
      float delay = hud->TimeToStar() + 0.5f;
      Tools::StartDelayShow(this, delay, [this, level, normal] { winSequence(level, normal); });
    } else {
      ShowResult(true, IsContainerFull);
    }
  } else {
    ShowResult(false, IsContainerFull);
  }
  if (flow) flow->SaveGameTime();
}

void UIManager::winSequence(int levelPlayed, bool normalMode) {
  WinScreen step = NextWinScreen(levelPlayed, normalMode);
  // A step whose screen is missing falls through to the result, so a win still ends on a screen.
  if (UIBase* screen = WinStepScreen(step)) return screen->ShowUI();
  ShowResult(true, false);
}

void UIManager::reportLevelEnd(bool IsWin, bool IsContainerFull, int level) const {
  GameManager* flow = GameManager::Instance();
  if (!flow) return;
  if (flow->CurGameMode != Mode::Normal) {
    if (IsWin && flow->CurChallengeData) FlurryManager::DailyLevelClear(std::atoi(flow->CurChallengeData->ID.c_str()));
    return;
  }
  if (IsWin) {
    // Only a level above the highest one reported counts as a first clear: with 7 stored, winning
    // 8 sends both events, while replaying 5 sends LevelClear alone.
    if (PrefsManager::GetClearFlurryLevel() < level) {
      PrefsManager::SetClearFlurryLevel(level);
      FlurryManager::LevelFirstClear(level);
    }
    FlurryManager::LevelClear(level);
  } else if (IsContainerFull) {
    FlurryManager::LevelFailed(level);
  } else {
    UIGamePlay* hud = UIGamePlay::Get();
    int all = flow->CurLevelData ? flow->CurLevelData->GetAllTypes() : 0;
    // A time-out reports the types left: 20 types with 14 matched gives 6. Without the play screen
    // all 20 count as left.
    FlurryManager::LevelTimeOut(level, all - (hud ? hud->MatchNum : 0));
  }
}
