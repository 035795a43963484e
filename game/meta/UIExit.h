#pragma once
#include "game/screens/framework/UIBase.h"

class GameObject;
namespace ui {
class CanvasGroup;
}

// The quit dialog the back key opens on the menu. Quitting keeps every stored value and ends
// the game; cancelling (or the back key again) returns to the menu.
class UIExit : public UIBase {
 public:
  ui::CanvasGroup* PopGroup = nullptr;
  GameObject* ExitBtn = nullptr;
  GameObject* CancleBtn = nullptr;

  UIExit() { CurUIType = UITYPE::Exit; }
  static UIExit* Create(GameObject* root);
  static UIExit* Get();

  void Awake() override;
  void ShowUI() override;
  void CloseUI() override;
  void OnBackKey() override { OnClickCancleBtn(); }

  void OnClickExitBtn();
  void OnClickCancleBtn();
};
