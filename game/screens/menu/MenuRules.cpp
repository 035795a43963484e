/*
 * Decides from stored progress and the clock what the menu offers; CheckLogOn is the one rule here
 * that also writes.
 */
#include "game/screens/menu/MenuRules.h"

#include <algorithm>

#include "game/core/GameDefine.h"
#include "game/persist/PrefsManager.h"
#include "game/meta/MissionManager.h"

bool MenuRules::CheckLogOn(int level) {
  if (!LogOnCounts(level)) return false;
  int64_t today = GameDefine::GetSystemDay();
  if (PrefsManager::GetLogOnDay() == today) return false;
  // With today stored, a second call on the same day stops at the test above, so the log-on counts
  // once.
  PrefsManager::SetLogOnDay(today);
  if (MissionManager* missions = MissionManager::Instance())
    missions->UpdateMissionAndSave(GameDefine::MissionType::LogOn, -1, 1, true);
  PrefsManager::SetCurFreeCoinTimes(0);
  if (GameDefine::GetSystemTime() - PrefsManager::GetSpinCountTime() > GameDefine::SpinRefreshTime - 1)
    PrefsManager::SetCurSpinTimes(0);
  return true;
}

// With prices 300, 100, 200 and one item owned, the coins are compared with 200. An empty list
// gives false.
bool MenuRules::ShopTipsShown(std::vector<int> prices, int owned, int coins) {
  int count = int(prices.size());
  if (owned >= count) return false;
  std::sort(prices.begin(), prices.end());
  return coins >= prices[std::min(owned, count - 1)];
}

// With T as the refresh time, T - 1 seconds elapsed gives 1 and T elapsed gives -1, so 0 is not
// returned.
int64_t MenuRules::SpinRemainTime(int64_t now, int64_t spinCountTime) {
  if (now - spinCountTime <= GameDefine::SpinRefreshTime - 1) return spinCountTime - now + GameDefine::SpinRefreshTime;
  return -1;
}
