#pragma once
#include "game/screens/framework/UIBase.h"

class GameObject;
class Transform;
class UIParticleFx;
namespace ui {
class Text;
}

// One overlay with three uses around a magic wand: the advert break every two minutes of play
// (a loading panel, an interstitial, then play with the countdown held 5 s), the clear-all
// wand of the star challenge (every object left blows up, then the level is won), and the
// magic wand booster (BonusTimeNum random triples blow up for stars before play begins).
class UIBonusTime : public UIBase {
 public:
  UIBonusTime() { CurUIType = UITYPE::BonusTime; }
  static UIBonusTime* Get();
  static UIBonusTime* Create(GameObject* root);

  Transform* Flag = nullptr;
  ui::CanvasGroup* BonusFlagGroup = nullptr;
  ui::CanvasGroup* VictoryGroup = nullptr;
  UIParticleFx *VictoryFx = nullptr, *Fx = nullptr, *MofaFx = nullptr;
  Transform* Star = nullptr;
  ui::Text* InfoLabel = nullptr;
  ui::CanvasGroup* MofaGroup = nullptr;
  ui::CanvasGroup *PopGroup = nullptr, *BtnGroup = nullptr, *BonusGroup = nullptr;
  GameObject* CollectBtn = nullptr;
  Transform* MofaTra = nullptr;
  static inline bool IsBuff = false;  // the booster form runs; the game flow waits for it
  Transform* BuffMofaTra = nullptr;
  ui::CanvasGroup* BuffGroup = nullptr;
  UIParticleFx* buffFx = nullptr;
  bool IsClearALLItems = false;
  ui::CanvasGroup* LoadGroup = nullptr;

  void Awake() override;
  void ShowLoad();
  void ShowUI() override { ShowUI(true); }
  void ShowUI(bool isclearall);
  void ShowBuffBonusTime();
  void CloseUI() override;

  void OnClickCollectBtn();

 private:
  void bind(GameObject& root);
  void open();
  void placeStar();
  void DelayShow();
  void ShowBonusTime();
  void ShowCloseUI();
  Routine loadBreak();
  Routine boomBonus();
  bool open_ = false;
};
