/*
 * Starts numbered and daily levels and carries the state of the current run. CreateLevel or
 * CreateChallengeLevel picks the record, resets the revive counters, has the field built and
 * reports the start. ShowBuffEffect later raises GameStartEvent, at once or after the chosen
 * boosters have played. The advert methods share one real-time stamp that spaces interstitials,
 * and losing focus or quitting saves the preferences and sets a reminder.
 */
#include "game/core/GameManager.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/DataManager.h"
#include "game/field/GameController.h"
#include "game/field/ItemManager.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/FlurryManager.h"
#include "game/platform/GameSettingManager.h"
#include "game/platform/Platform.h"

float GameManager::realNow() { return float(Time::realtimeSinceStartup); }

// With 100 records and loopStart 50, level 100 gives index 99, level 101 goes back to 50, and
// level 150 reaches 99 again.
int GameManager::LevelRecordIndex(int levelID, int n, int loopStart) {
  if (levelID <= n) return levelID - 1;
  // At least 1, because a zero span would make the remainder below divide by zero.
  int span = std::max(1, n - loopStart);
  return loopStart + std::max(0, (levelID - 1 - n) % span);
}

LevelData* GameManager::GetCurLevel(int levelID) {
  std::vector<LevelData>* levels = DataManager::GetLevelDataList();
  if (!levels || levels->empty()) return nullptr;
  int n = int(levels->size());
  int loopStart = GameSettingManager::IsClickEnterFlag() ? GameDefine::LevelLoopStartIndex2 : GameDefine::LevelLoopStartIndex;
  // Capping loopStart at n - 1 covers short tables: with 5 records, every level past the fifth
  // replays the last one.
  int index = std::clamp(LevelRecordIndex(std::max(levelID, 1), n, std::min(loopStart, n - 1)), 0, n - 1);
  return &(*levels)[size_t(index)];
}

void GameManager::initLevel(int newLevel) {
  CurLevelData = GetCurLevel(newLevel);
  CurLevel = newLevel;
}

void GameManager::resetReviveBookkeeping() {
  CurLevelReviveTimes = 0;
  CurLevelVideoBuyCoinTimes = 0;
  CurLevelCoinReviveEnoughTimes = 0;
  CurLevelCoinReviveEnoughFlag = true;
}

void GameManager::CreateLevel(int newLevel, bool IsRestart) {
  CurChallengeData = nullptr;
  CurGameMode = GameDefine::GameMode::Normal;
  // A restart keeps the record and number already set, so it relies on an earlier start of the
  // same level.
  if (!IsRestart) {
    CurLevelData = GetCurLevel(newLevel);
    CurLevel = newLevel;
  }
  resetReviveBookkeeping();
  // Play is switched off before the field is rebuilt.
  if (GameController* input = GameController::Instance()) input->IsGamePlaying = false;
  if (ItemManager* field = ItemManager::Instance()) field->CreateLevel(CurLevelData);
  GameStartTime = GameDefine::GetSystemTime();
  // The stored number is the highest level reported so far, so replaying a lower level doesn't
  // count as a first start.
  if (PrefsManager::GetFlurryLevel() < newLevel) {
    PrefsManager::SetFlurryLevel(newLevel);
    FlurryManager::LevelFirstStart(newLevel);
  }
  FlurryManager::LevelStart(newLevel);
}

void GameManager::CreateChallengeLevel(int daytimes, int mDayOfYear, bool IsRestart) {
  CurLevelData = nullptr;
  CurLevel = 0;
  // A day below 1 keeps the day chosen before.
  if (mDayOfYear >= 1) DayOfYear = mDayOfYear;
  if (!IsRestart) {
    CurChallengeData = GetChallengeLevel(daytimes);
    // Without any challenge record the mode falls back to ChallengeClear, and the field is handed
    // a null record.
    CurGameMode = CurChallengeData ? GameDefine::GameMode(CurChallengeData->GameType) : GameDefine::GameMode::ChallengeClear;
  }
  resetReviveBookkeeping();
  if (GameController* input = GameController::Instance()) input->IsGamePlaying = false;
  if (ItemManager* field = ItemManager::Instance()) field->CreateChallengeLevel(CurChallengeData);
  GameStartTime = GameDefine::GetSystemTime();
  if (CurChallengeData) FlurryManager::DailyLevelPlay(std::atoi(CurChallengeData->ID.c_str()));
}

DailyChallengeData* GameManager::GetChallengeLevel(int /*times*/) {
  std::vector<DailyChallengeData>* list = DataManager::GetDailyChallengeDataList();
  if (!list || list->empty()) return nullptr;
  // Days wrap round the list: day 365 with 30 records takes index 5. A negative day counts as 0.
  return &(*list)[size_t(std::max(DayOfYear, 0)) % list->size()];
}

void GameManager::ShowBuffEffect() {
  using Mode = GameDefine::GameMode;
  switch (CurGameMode) {
    case Mode::ChallengeClear:
    case Mode::ChallengeMidClear:
      GameStartEvent.Invoke();
      break;
    case Mode::ChallengeStar:
      GameStartEvent.Invoke();  // the challenge start screen raises it once that screen exists
      break;
    case Mode::Normal:
      if (mCurBuffState != 0) StartCoroutine(StartBuffEffect());
      else GameStartEvent.Invoke();
      break;
    // The shop rooms get no start event from here.
    case Mode::DragShop:
    case Mode::ClickShop:
      break;
  }
}

Routine GameManager::StartBuffEffect() {
  for (int i = 0; i < 3; ++i) {
    // State 5 has bits 0 and 2 set: the magnet runs for 1.8 s, the clock is skipped, and the last
    // booster waits 0.3 s, so play starts after about 2.1 s.
    if (!(mCurBuffState & (1 << i))) continue;
    PrefsManager::SetBuffNum(i, -1);
    if (i == int(GameDefine::BuffType::Magnet)) {
      if (ItemManager* field = ItemManager::Instance()) field->ShowMagnet();
      co_await WaitForSeconds(1.8f);
    } else if (i == int(GameDefine::BuffType::TimeAdd)) {
      co_await WaitForSeconds(0.3f);
      co_await WaitForSeconds(1.8f);
    } else {
      co_await WaitForSeconds(0.3f);
    }
  }
  // Cleared before the event, so its subscribers see no pending booster and the next level doesn't
  // apply these again.
  mCurBuffState = 0;
  GameStartEvent.Invoke();
}

void GameManager::SaveGameTime() { GameStartTime = GameDefine::GetSystemTime(); }

void GameManager::QuitGame() { Engine::RequestQuit(); }

bool GameManager::CanShowInterstitialAds() const {
  // Uses real time, so a paused or slowed game clock doesn't stretch the gap. The stamp starts at
  // 0, which also rules out interstitials in the first 30 s after launch.
  return realNow() - lastInterstitialTime >= DelayInSecondsBetweenInterstitialAds;
}

bool GameManager::ShowInterstitialAds() {
  if (!CanShowInterstitialAds() || !Platform::IsShowInterstitialAdsReady()) return false;
  lastInterstitialTime = realNow();
  IsShowInterstitial = true;
  FlurryManager::InterAdsShow();
  Platform::ShowAdsInterstitial();
  return true;
}

void GameManager::ShowRewardVideo() {
  if (!Platform::IsVideoAdsReady()) return;
  // A rewarded video restarts the interstitial gap too, here and again when its display is
  // reported.
  lastInterstitialTime = realNow();
  IsShowVideo = true;
  Platform::ShowVideoAds();
}

void GameManager::RewardedVideoDisplayed(bool) {
  IsShowVideo = false;
  lastInterstitialTime = realNow();
}

void GameManager::scheduleReminder() {
  int r = Random::Range(0, 10);
  // True from 19:00 on; 18:59 still counts as the same day.
  bool nextDay = Clock::LocalNow().hour > 18;
  // Clearing first keeps reminders from piling up when focus is lost repeatedly or a quit follows.
  Platform::ClearNotification();
  Platform::SetNotificationAlarm(nextDay, 0, r);
}

void GameManager::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) {
    if (GameController* input = GameController::Instance()) input->BrokeCurSelect();
    PlayerPrefs::Save();
    scheduleReminder();
    return;
  }
  Platform::ClearNotification();
  // Coming back from an interstitial restarts the gap, so it is measured from the advert's end and
  // not from its beginning.
  if (IsShowInterstitial) {
    IsShowInterstitial = false;
    lastInterstitialTime = realNow();
  }
}

// A desktop window can close without losing focus first: what was stored since then is kept.
void GameManager::OnApplicationQuit() {
  PlayerPrefs::Save();
  scheduleReminder();
}
