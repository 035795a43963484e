/*
 * Turns a level number or a day's play count into a record in LevelState::Current(), has
 * ItemManager build the field from it, and raises the start once the boosters have run. The two
 * create methods return before play begins: when LevelPrepared fires, ShowBuffEffect chooses by
 * game mode how GameStartEvent gets raised. SaveRunningLevel and RestoreSavedLevel carry a
 * numbered level through the snapshot file. Losing focus and quitting both store the preferences
 * and schedule a reminder.
 */
#include "game/flow/GameManager.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/FieldEvents.h"
#include "game/core/LevelState.h"
#include "game/core/Links.h"
#include "game/data/DataManager.h"
#include "game/field/GameController.h"
#include "game/field/ItemContainer.h"
#include "game/field/ItemManager.h"
#include "game/persist/DataSaveManager.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/FlurryManager.h"
#include "game/platform/GameSettingManager.h"
#include "game/platform/Platform.h"
#include "game/meta/ChallengeRules.h"
#include "game/meta/MissionManager.h"
#include "game/meta/UIChaStart.h"
#include "game/screens/level/UIBonusTime.h"
#include "game/screens/level/UIGamePlay.h"

void GameManager::Awake() {
  // The callback captures this, so it is registered under this as owner and OnDestroy removes it
  // by the same key.
  FieldEvents::LevelPrepared.Add([this] { ShowBuffEffect(); }, this);
}

void GameManager::OnDestroy() { FieldEvents::LevelPrepared.RemoveAll(this); }

// Levels within the table map straight to their record; later ones cycle through loopStart to n -
// 1. With n = 100 and loopStart = 20, level 100 gives 99, level 101 gives 20, level 180 gives 99
// and level 181 gives 20 again.
int GameManager::LevelRecordIndex(int levelID, int n, int loopStart) {
  if (levelID <= n) return levelID - 1;
  // At least 1, because a loop start at or past n would otherwise make the modulo divide by zero
  // or a negative span.
  int span = std::max(1, n - loopStart);
  return loopStart + std::max(0, (levelID - 1 - n) % span);
}

LevelData* GameManager::GetCurLevel(int levelID) {
  std::vector<LevelData>* levels = DataManager::GetLevelDataList();
  if (!levels || levels->empty()) return nullptr;
  int n = int(levels->size());
  int loopStart = GameSettingManager::IsClickEnterFlag() ? GameDefine::LevelLoopStartIndex2 : GameDefine::LevelLoopStartIndex;
  // The loop start is capped at the last record for tables shorter than the configured start. The
  // result points into DataManager's vector, so it holds only while that vector keeps its elements
  // in place.
  int index = std::clamp(LevelRecordIndex(std::max(levelID, 1), n, std::min(loopStart, n - 1)), 0, n - 1);
  return &(*levels)[size_t(index)];
}

void GameManager::initLevel(int newLevel) {
  LevelState& level = LevelState::Current();
  level.CurLevelData = GetCurLevel(newLevel);
  level.CurLevel = newLevel;
}

void GameManager::CreateLevel(int newLevel, bool IsRestart) {
  LevelState& level = LevelState::Current();
  level.CurChallengeData = nullptr;
  level.CurGameMode = GameDefine::GameMode::Normal;
  // A restart keeps the level number and record already in LevelState; newLevel then serves only
  // the analytics below.
  if (!IsRestart) initLevel(newLevel);
  level.ResetReviveBookkeeping();
  if (GameController* input = GameController::Instance()) input->IsGamePlaying = false;
  if (ItemManager* field = ItemManager::Instance()) field->CreateLevel(level.CurLevelData);
  level.StartGameTime();
  // The stored level is a high-water mark, so a first start is reported once: with 5 stored, level
  // 6 reports it and stores 6, and a replay of 6 sends only LevelStart.
  if (PrefsManager::GetFlurryLevel() < newLevel) {
    PrefsManager::SetFlurryLevel(newLevel);
    FlurryManager::LevelFirstStart(newLevel);
  }
  FlurryManager::LevelStart(newLevel);
}

namespace {

// The record's game type as a challenge mode; an unknown type is played as a clear challenge.
GameDefine::GameMode ChallengeMode(const DailyChallengeData* record) {
  using Mode = GameDefine::GameMode;
  if (!record) return Mode::ChallengeClear;
  // The cast accepts any number from the table, so the result is compared with the three challenge
  // modes before use; otherwise a bad record could start a numbered or shop mode.
  auto mode = Mode(record->GameType);
  if (mode == Mode::ChallengeClear || mode == Mode::ChallengeMidClear || mode == Mode::ChallengeStar) return mode;
  Log::Error("GameManager: daily challenge " + record->ID + " has an unknown game type " +
             std::to_string(record->GameType) + "; played as a clear challenge");
  return Mode::ChallengeClear;
}

}  // namespace

void GameManager::CreateChallengeLevel(int daytimes, int mDayOfYear, bool IsRestart) {
  LevelState& level = LevelState::Current();
  level.CurLevelData = nullptr;
  level.CurLevel = 0;
  // Must come before GetChallengeLevel, which reads the day from LevelState. A day below 1 leaves
  // the stored day in force.
  if (mDayOfYear >= 1) level.DayOfYear = mDayOfYear;
  if (!IsRestart) {
    level.CurChallengeData = GetChallengeLevel(daytimes);
    level.CurGameMode = ChallengeMode(level.CurChallengeData);
  }
  level.ResetReviveBookkeeping();
  if (GameController* input = GameController::Instance()) input->IsGamePlaying = false;
  if (ItemManager* field = ItemManager::Instance()) field->CreateChallengeLevel(level.CurChallengeData);
  level.StartGameTime();
  if (level.CurChallengeData) FlurryManager::DailyLevelPlay(std::atoi(level.CurChallengeData->ID.c_str()));
}

DailyChallengeData* GameManager::GetChallengeLevel(int times) {
  std::vector<DailyChallengeData>* list = DataManager::GetDailyChallengeDataList();
  // A missing table counts as zero records, for which the index is -1, so the list is not
  // dereferenced below.
  int index = ChallengeRules::ChallengeIndex(LevelState::Current().DayOfYear, times, list ? int(list->size()) : 0);
  if (index < 0) {
    Log::Error("GameManager: no daily challenge records to play");
    return nullptr;
  }
  return &(*list)[size_t(index)];
}

void GameManager::ShowBuffEffect() {
  using Mode = GameDefine::GameMode;
  switch (LevelState::Current().CurGameMode) {
    case Mode::ChallengeClear:
    case Mode::ChallengeMidClear:
      GameStartEvent.Invoke();
      break;
    case Mode::ChallengeStar:
      // The start screen takes over here and this method raises no start; without the screen or a
      // record the start is raised at once, so the level does not wait for it.
      if (UIChaStart* start = UIChaStart::Get(); start && LevelState::Current().CurChallengeData)
        start->ShowUI(*LevelState::Current().CurChallengeData);
      else
        GameStartEvent.Invoke();
      break;
    case Mode::Normal:
      if (LevelState::Current().mCurBuffState != 0) StartCoroutine(StartBuffEffect());
      else GameStartEvent.Invoke();
      break;
    // The shop modes raise no start from here.
    case Mode::DragShop:
    case Mode::ClickShop:
      break;
  }
}

// Runs the chosen boosters one after another, each waiting out its effect before the next, and
// raises the start last. Bit i of mCurBuffState selects booster i: a state of 5 runs 0 and 2 and
// skips 1.
Routine GameManager::StartBuffEffect() {
  LevelState& level = LevelState::Current();
  for (int i = 0; i < 3; ++i) {
    if (!(level.mCurBuffState & (1 << i))) continue;
    PrefsManager::SetBuffNum(i, -1);
    if (MissionManager* missions = MissionManager::Instance()) missions->UpdateMission(GameDefine::MissionType::UseBuffs, i, 1);
    if (i == int(GameDefine::BuffType::Magnet)) {
      if (ItemManager* field = ItemManager::Instance()) field->ShowMagnet();
      co_await WaitForSeconds(1.8f);
    } else if (i == int(GameDefine::BuffType::TimeAdd)) {
      co_await WaitForSeconds(0.3f);
      if (UIGamePlay* hud = UIGamePlay::Get()) hud->ShowBuffTimeadd();
      co_await WaitForSeconds(1.8f);
    } else {
      co_await WaitForSeconds(0.3f);
      if (UIBonusTime* bonus = UIBonusTime::Get()) {
        bonus->ShowBuffBonusTime();
        // This effect has no fixed length; the coroutine resumes when IsBuff turns false.
        co_await WaitWhile([] { return UIBonusTime::IsBuff; });
      }
    }
  }
  // Cleared before the event, so its listeners see no pending boosters and the next level does not
  // run them again.
  level.mCurBuffState = 0;
  GameStartEvent.Invoke();
}

void GameManager::QuitGame() { Engine::RequestQuit(); }

void GameManager::SaveRunningLevel() {
  const LevelState& played = LevelState::Current();
  RunningLevel level;
  level.levelId = played.CurLevel;
  // The record's ID is kept beside the level number because the number alone can map to another
  // record when the table or the loop start changes.
  level.levelDataId = played.CurLevelData ? played.CurLevelData->ID : std::string();
  if (UIGamePlay* hud = UIGamePlay::Get()) {
    level.remainTime = hud->GetRemainTime();
    level.curStar = hud->GetCurStar();
    level.curMatchNum = hud->MatchNum;
  }
  if (ItemManager* field = ItemManager::Instance()) field->CaptureObjects(level);
  DataSaveManager::SaveLevelData(level);
}

bool GameManager::RestoreSavedLevel() {
  DataSaveManager::LoadLevelData();
  const std::optional<LevelInfoData>& saved = DataSaveManager::LevelSaveData();
  ItemManager* field = ItemManager::Instance();
  ItemContainer* box = ItemContainer::Instance();
  std::string why = "there is no readable snapshot in " + DataSaveManager::playerSavePath();
  // These checks come before any change to LevelState, so a refused snapshot leaves the current
  // level as it was. With no field or no snapshot, CanRebuild is not called and why keeps its
  // first text.
  if (!field || !saved || !ItemManager::CanRebuild(*saved, box ? box->MaxCount : 0, why)) {
    Log::Error("GameManager: no level is rebuilt from the snapshot: " + why);
    return false;
  }
  LevelState& level = LevelState::Current();
  level.CurChallengeData = nullptr;
  level.CurGameMode = GameDefine::GameMode::Normal;
  level.CurLevel = std::max(saved->LevelId, 1);
  level.CurLevelData = DataManager::GetLevelDataById(saved->LevelDataId);
  // The saved ID decides; the level number is the fallback when no record has that ID.
  if (!level.CurLevelData) level.CurLevelData = GetCurLevel(level.CurLevel);
  level.ResetReviveBookkeeping();
  level.SaveGameTime();
  // Set directly, since a restore does not go through the field's CreateLevel.
  field->CurLevelData = level.CurLevelData;
  if (UIGamePlay* hud = UIGamePlay::Get()) {
    hud->ShowUI();
    // Without a record the remaining time stands in for the level's full time.
    int levelTime = level.CurLevelData ? level.CurLevelData->GetLevelTime() : saved->RemainTime;
    hud->SetGameInfo(saved->RemainTime, saved->CurStar, saved->CurMatchNum, levelTime);
  }
  field->GenerateSaveItems();
  return true;
}

void GameManager::scheduleReminder() {
  int r = Random::Range(0, 10);
  // True from 19:00 on: at 18:59 the hour is 18 and the test still fails.
  bool nextDay = Clock::LocalNow().hour > 18;
  Platform::ClearNotification();
  Platform::SetNotificationAlarm(nextDay, 0, r);
}

void GameManager::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) {
    // The item being held is let go on losing focus, as its release may not reach the game.
    if (GameController* input = GameController::Instance()) input->BrokeCurSelect();
    PlayerPrefs::Save();
    scheduleReminder();
    return;
  }
  Platform::ClearNotification();
}

// A desktop window can close without losing focus first: what was stored since then is kept.
void GameManager::OnApplicationQuit() {
  PlayerPrefs::Save();
  scheduleReminder();
}
