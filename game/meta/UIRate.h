#pragma once
#include "game/screens/framework/UIBase.h"

class GameObject;
namespace ui {
class CanvasGroup;
}

// The rating prompt in the win sequence. Asked once: either answer stores "Rate"; closing
// without an answer lets it return. When it closes the win sequence goes on from the
// new-theme step.
class UIRate : public UIBase {
 public:
  ui::CanvasGroup* Group1 = nullptr;
  ui::CanvasGroup* Group2 = nullptr;
  ui::CanvasGroup* Group3 = nullptr;
  int State = 0;

  UIRate() { CurUIType = UITYPE::RATE; }
  static UIRate* Create(GameObject* root);
  static UIRate* Get();

  void Awake() override;
  void ShowUI() override;
  void CloseUI() override;
  void OnBackKey() override { OnClickBack(); }
  void OnClickBack() { OnClickCancle(); }

  void OnClickYeah();
  void OnClickNotReally();
  void OnClickRate();
  void OnClickCancle();

 private:
  ui::CanvasGroup* panel(int number) const;
  void act(int action);
  bool closed_ = true;
};
