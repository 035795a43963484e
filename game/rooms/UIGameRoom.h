#pragma once
#include <vector>

#include "game/screens/framework/UIBase.h"

class GameItem;
class GameObject;

// The room list: one entry per game room, each open once a calendar day.
class UIGameRoom : public UIBase {
 public:
  UIGameRoom() { CurUIType = UITYPE::GameRoom; }
  static UIGameRoom* Get();
  static UIGameRoom* Create(GameObject* root);

  GameObject* BackBtn = nullptr;
  std::vector<GameItem*> ItemList;

  void Awake() override;
  void ShowUI() override;
  void CloseUI() override { UIBase::CloseUI(); }
  void OnBackKey() override { OnClickBackBtn(nullptr); }
  void OnClickBackBtn(GameObject* btn);
};
