/*
 * Answers GameFinishedEvent by closing the open popups, reporting the outcome and choosing what to
 * show next. A win above level 1 with a HUD waits for the stars and then enters winSequence, where
 * the screen manager names the next step; other endings open the result at once. Missions are
 * saved on each of these paths. Without a UIManager the event is ignored.
 */
#include "game/flow/LevelEnd.h"

#include "engine/core/GameObject.h"
#include "game/core/GameEvents.h"
#include "game/core/LevelState.h"
#include "game/data/DailyChallengeData.h"
#include "game/data/LevelData.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/FlurryManager.h"
#include "game/platform/Tools.h"
#include "game/meta/MissionManager.h"
#include "game/meta/UIChallenge.h"
#include "game/meta/UIPopTheme.h"
#include "game/screens/level/UIGamePlay.h"
#include "game/screens/level/UIResult.h"
#include "game/screens/level/UItoturial.h"
#include "game/screens/level/WinSteps.h"

namespace {

using Mode = GameDefine::GameMode;

void Close(UITYPE type) {
  if (UIBase* screen = UIBase::ScreenOf(type)) screen->CloseUI();
}

void SaveMissions() {
  if (MissionManager* missions = MissionManager::Instance()) missions->SaveMission();
}

bool IsChallenge(Mode mode) {
  return mode == Mode::ChallengeClear || mode == Mode::ChallengeMidClear || mode == Mode::ChallengeStar;
}

void ShowResult(bool win, bool full) {
  if (UIResult* result = UIResult::Get()) result->ShowUI(win, full);
}

}  // namespace

void LevelEnd::Awake() {
  GameEvents::GameFinishedEvent.Add([this](bool win, bool full) { OnGameFinished(win, full); }, this);
}

void LevelEnd::OnDestroy() { GameEvents::GameFinishedEvent.RemoveAll(this); }

void LevelEnd::OnGameFinished(bool IsWin, bool IsContainerFull) {
  UIManager* screens = UIManager::Instance();
  if (!screens) return;
  Close(UITYPE::PAUSE);
  if (UIPopTheme* themes = UIPopTheme::Get()) themes->ForceClose();
  Close(UITYPE::MENU);
  Close(UITYPE::RESULT);
  LevelState& state = LevelState::Current();
  bool normal = state.CurGameMode == Mode::Normal;
  // A challenge runs with CurLevel 0, so the player's saved progress stands in; otherwise a
  // challenge win would be taken for a first level below.
  int level = normal ? state.CurLevel : PrefsManager::GetCurLevel();
  reportLevelEnd(IsWin, IsContainerFull, state.CurLevel);
  if (IsWin) {
    screens->CountWin();
    if (IsChallenge(state.CurGameMode))
      if (UIChallenge* calendar = UIChallenge::Get()) calendar->FinishChallenge();
    UIGamePlay* hud = UIGamePlay::Get();
    if (level > 1 && hud) {
      // Leaves half a second after the stars: 1.5 seconds of stars give a delay of 2.
      float delay = hud->TimeToStar() + 0.5f;
      // Level and mode are captured by value, as LevelState may hold another level when the delay
      // ends.
      Tools::StartDelayShow(this, delay, [this, level, normal] { winSequence(level, normal); });
    } else {
      SaveMissions();
      ShowResult(true, IsContainerFull);
    }
  } else {
    ShowResult(false, IsContainerFull);
    SaveMissions();
  }
  state.SaveGameTime();
}

void LevelEnd::winSequence(int levelPlayed, bool normalMode) {
  SaveMissions();
  UIManager* screens = UIManager::Instance();
  // The manager is looked up again after the delay; if it is gone, the plain result is shown.
  ShowWinStep(screens ? screens->NextWinScreen(levelPlayed, normalMode) : UIManager::WinScreen::Result);
}

void LevelEnd::reportLevelEnd(bool IsWin, bool IsContainerFull, int level) const {
  const LevelState& state = LevelState::Current();
  // Challenges report wins only, under their record's ID; a lost one sends nothing.
  if (state.CurGameMode != Mode::Normal) {
    if (IsWin && state.CurChallengeData) FlurryManager::DailyLevelClear(std::atoi(state.CurChallengeData->ID.c_str()));
    return;
  }
  if (IsWin) {
    if (level == 2) UItoturial::ClearAllTutorial();  // a take-back lesson left before its end
    // Also a high-water mark: replaying a level already cleared sends only LevelClear.
    if (PrefsManager::GetClearFlurryLevel() < level) {
      PrefsManager::SetClearFlurryLevel(level);
      FlurryManager::LevelFirstClear(level);
    }
    FlurryManager::LevelClear(level);
  } else if (IsContainerFull) {
    FlurryManager::LevelFailed(level);
  } else {
    UIGamePlay* hud = UIGamePlay::Get();
    int all = state.CurLevelData ? state.CurLevelData->GetAllTypes() : 0;
    // Sends the types still unmatched: 12 in the level and 7 matched give 5. Without a HUD none
    // count as matched.
    FlurryManager::LevelTimeOut(level, all - (hud ? hud->MatchNum : 0));
  }
}
