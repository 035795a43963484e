#pragma once
#include <vector>

#include "game/rooms/RoomScreen.h"

class ClickContainer;
class ClickItem;
class GameObject;
class Transform;

// The tap-to-fill room: a shelf of pictures under a strip of up to five order boxes that
// scrolls left. A tap sends a picture to the box that wants it once that box is on screen;
// every box filled wins, the nearest unfilled box reaching the left edge loses.
class UIClickGame : public RoomScreen {
 public:
  UIClickGame() : RoomScreen({-1, 0}, 36) { CurUIType = UITYPE::ClickGame; }
  static UIClickGame* Get();
  static UIClickGame* Create(GameObject* root);

  std::vector<ClickItem*> curList;
  std::vector<ClickContainer*> Containers;
  Transform *LeftTra = nullptr, *RightTra = nullptr;

  void Awake() override;
  void OnBackKey() override { OnClickPause(nullptr); }

  void ShowUI() override;
  void CloseUI() override;
  void InitContainer();
  bool AddClickItem(ClickItem* newitem);
  bool IsInView(const ClickContainer* checkcon) const;
  void CheckContainer();
  void CheckFinish() override;
  void ShowResult(bool IsSuccess);
  void Restart();
  float GetProgress() const;
  void OnClickPause(GameObject* btn) override;

 private:
  void bind(GameObject& root);
  void loadShelf();
};
