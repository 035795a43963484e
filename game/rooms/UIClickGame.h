#pragma once
#include <vector>

#include "game/screens/framework/UIBase.h"

class ClickContainer;
class ClickItem;
class GameObject;
class ShopItems;
class Transform;
namespace ui {
class RectTransform;
}

// The tap-to-fill room: a shelf of pictures under a strip of up to five order boxes that
// scrolls left. A tap sends a picture to the box that wants it once that box is on screen;
// every box filled wins, the nearest unfilled box reaching the left edge loses.
class UIClickGame : public UIBase {
 public:
  UIClickGame() { CurUIType = UITYPE::ClickGame; }
  static UIClickGame* Get();
  static UIClickGame* Create(GameObject* root);

  std::vector<ClickItem*> curList;
  std::vector<ClickContainer*> Containers;
  ShopItems* curShopItems = nullptr;
  ui::RectTransform* ContainerMoveTra = nullptr;
  bool IsMoving = false;
  int maxContainers = 5;
  int CurFirstContainerIndex = -1;
  float MinDistance = 36;
  Transform *LeftTra = nullptr, *RightTra = nullptr;
  float Speed = 0.333f;
  float SpeedUnit = 60;  // UI units the strip moves per unit of Speed
  float CheckTime = 1;
  GameObject* PauseBtn = nullptr;

  void Awake() override;
  void Update() override;
  void OnBackKey() override { OnClickPause(nullptr); }

  void ShowUI() override;
  void CloseUI() override;
  void InitContainer();
  bool AddClickItem(ClickItem* newitem);
  bool IsInView(const ClickContainer* checkcon) const;
  void CheckContainer();
  void CheckFinish();
  void ShowResult(bool IsSuccess);
  void Restart();
  float GetProgress() const;
  void OnClickPause(GameObject* btn);
  void ContinueGame() { IsMoving = true; }
  // The game is decided (won or lost) and waits for the result screen.
  bool IsOver() const { return over_; }

 private:
  void bind(GameObject& root);
  void loadShelf();
  bool over_ = false;
  GameObject* shelfRoot_ = nullptr;
};
