/*
 * Turns the time changes of a timer into interpolated coin totals and passes them to the display
 * function the screen supplied.
 */
#include "game/screens/framework/CoinCountUp.h"

#include <algorithm>

#include "game/persist/PrefsManager.h"

CoinCountUp::CoinCountUp() {
  CoinTimer.OnTimeChange = [this](float t) {
    if (show_) show_(CoinAt(StartCoinNum, TargetCoinNum, t, CoinSlipMaxTime));
  };
}

int CoinCountUp::CoinAt(int start, int target, float elapsed, float length) {
  // Capped at 1 so a late frame cannot pass the target; a length of 0 gives the target at once.
  // From 100 to 151, half the time adds 25.5, cut to 25, and shows 125.
  float k = length > 0 ? std::min(elapsed / length, 1.0f) : 1.0f;
  return start + int(float(target - start) * k);
}

void CoinCountUp::SetCoinRoll(std::function<void(int)> show, std::function<void()> arrived) {
  show_ = std::move(show);
  CoinTimer.OnTimeUp = std::move(arrived);
}

void CoinCountUp::StartCoinRoll(int start, int target, float seconds) {
  StartCoinNum = start;
  TargetCoinNum = target;
  CoinSlipMaxTime = seconds;
  CoinTimer.SetTimerStart(seconds, true);
}

void CoinCountUp::AddCoinWithRoll(int add, float seconds) {
  // The old total has to be read before the payment, which is made at once; the roll only affects
  // the display.
  int start = PrefsManager::GetCoin();
  PrefsManager::AddCoin(add);
  StartCoinRoll(start, PrefsManager::GetCoin(), seconds);
}
