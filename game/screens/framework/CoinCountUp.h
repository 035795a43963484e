#pragma once
#include <functional>

#include "game/core/Timer.h"

// The coin label's count-up after a payment: from the total before it to the total after,
// over CoinSlipMaxTime seconds, the number truncated on every frame. A screen with a coin
// label derives from it (its fields are the screen's own), says where the number goes and
// what runs when the roll ends, and advances CoinTimer by the frame time every frame.
class CoinCountUp {
 public:
  CoinCountUp();
  CoinCountUp(const CoinCountUp&) = delete;
  CoinCountUp& operator=(const CoinCountUp&) = delete;

  Timer CoinTimer;
  float CoinSlipMaxTime = 1;
  int StartCoinNum = 0, TargetCoinNum = 0;

  // The number shown `elapsed` seconds into a roll of `length` seconds.
  static int CoinAt(int start, int target, float elapsed, float length);

 protected:
  // `show` gets each frame's number, `arrived` runs once the roll has reached its target.
  void SetCoinRoll(std::function<void(int)> show, std::function<void()> arrived);
  void StartCoinRoll(int start, int target, float seconds);
  // Pays `add` coins to the player and rolls from the old total to the new one.
  void AddCoinWithRoll(int add, float seconds);

 private:
  std::function<void(int)> show_;
};
