#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"

class UIPageItem;
struct ShopData;

// The store's item grid: one cell per store record, and the random unlock, which lights a
// run of locked cells and ends on the one it unlocked.
class UIPage : public Component {
 public:
  std::vector<UIPageItem*> ItemList;
  std::vector<const ShopData*> CurDataList;
  std::function<void()> RandomBackFun;
  std::vector<int> curRandomList;  // cells still locked
  int CurRandomCoin = 0;
  // Draws 0 <= r < n for the run; the engine's random unless a test sets it.
  std::function<int(int)> RandomRange;

  void ShowInfo(const std::vector<const ShopData*>& list);
  void ShowRandom(std::function<void()> callback);
  bool IsRunning() const { return bool(run_); }

 private:
  Routine randomRun(int target);
  void finish(int target);
  int random(int n) const;

  RoutineHandle run_;
};
