#pragma once
#include <functional>
#include <vector>

#include "game/core/GameDefine.h"
#include "game/screens/framework/UIBase.h"

namespace ui {
class LayoutGroup;
class RectTransform;
}  // namespace ui

// The black transition: strips fall from the top one after another until the screen is
// covered (MidCallBack), then rise again (completeCallback). The back key waits meanwhile.
class UIBlack : public UIBase {
 public:
  GameDefine::OnDelegateEvent MidCallBack;
  GameDefine::OnDelegateEvent completeCallback;
  ui::LayoutGroup* LayoutGrid = nullptr;
  ui::RectTransform* panelRect = nullptr;
  std::vector<ui::RectTransform*> ItemList;
  float ItemHeight = 0;
  float AnimaTime = 0.5f;
  float DeltaTime = 0.05f;
  bool isShow = false;

  // Never registered as the menu; the loading bar takes the loading type after it.
  UIBlack() { CurUIType = UITYPE::LOADING; }
  // Builds the strips under root; it becomes the screen manager's transition.
  static UIBlack* Create(GameObject* root);
  void Awake() override;

  // Ignored while a transition runs (its callbacks are never called).
  void PlayBlack(GameDefine::OnDelegateEvent midfun, GameDefine::OnDelegateEvent complefun);
  // Keeps the strips above the banner area.
  void UpdateBottom();

 private:
  Routine play();
  Routine moveStrips(float y);
  void finish();
};
