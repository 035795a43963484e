#pragma once
#include "engine/core/Component.h"

struct ShopData;
namespace ui {
class Image;
}

// One cell of the store's item grid: the kind's icon, greyed with a lock until it is owned.
class UIPageItem : public Component {
 public:
  ui::Image* Flag = nullptr;
  const ShopData* CurData = nullptr;
  ui::Image* LockFlag = nullptr;

  void InitInfo(const ShopData& record);
  // The highlight of the random run: up to 1.2 (or back to 1) in 0.1 s.
  void ShowSelectState(bool selected);
  // The run's last step: up to 1.2 and back in 0.1 s each.
  void ShowUnlockSelectState();
  // Stores the item as owned and tells the menu and the analytics.
  void SetUnlockState();
  // Shows the item as owned, with the purchase burst.
  void UnlockItem();
  bool IsOwned() const;

 private:
  void showOwned(bool owned);
};
