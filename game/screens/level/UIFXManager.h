#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "game/core/GameDefine.h"
#include "game/core/Singleton.h"
#include "game/screens/framework/AnimaItem.h"

class CoinItem;
class UIParticleFx;
namespace ui {
class RectTransform;
struct ScreenCamera;
}  // namespace ui

// The effects layer shared by every screen: stars flying from a match to the counter, coins
// bursting out of a button, the frozen-clock icon, particle bursts, and the conversions
// between the play field, the screen and the layer. All effect positions are local to ParentRect.
class UIFXManager : public SingletonComponent<UIFXManager> {
 public:
  ui::RectTransform* ParentRect = nullptr;
  const ui::ScreenCamera* UICamera = nullptr;    // none: the UI's own camera
  const ui::ScreenCamera* MainCamera = nullptr;  // the play field's camera; none: world is screen
  std::vector<AnimaItem*> StarArray;
  int StarCounter = 0;
  AnimaItem* TimeFreezeItem = nullptr;
  UIParticleFx* UIstarFX = nullptr;
  AnimaItem::Curve StarScaleCurve = AnimaItem::DefaultScaleCurve;
  bool UIStarIsShow = false;
  UIParticleFx* ExtraBoxFx = nullptr;
  std::vector<UIParticleFx*> BoxItemFxList;
  int ItemFxCounter = 0;
  std::vector<UIParticleFx*> ClearFx;
  UIParticleFx* BuyToolFx = nullptr;
  UIParticleFx* NewThemeFx = nullptr;
  std::vector<CoinItem*> CoinsArray;
  int Coins_Counter = 0;
  UIParticleFx* CoinFx = nullptr;
  UIParticleFx* CoinRainFx = nullptr;
  UIParticleFx* SpinEffect = nullptr;
  std::vector<UIParticleFx*> ClickEffectList;
  int ClickEffectCounter = 0;

  static constexpr int StarPoolSize = 20;
  static constexpr int CoinPoolSize = 20;
  // Effects show on every quality tier but the weakest.
  static bool EffectsOn();

  // Builds the layer with its pools' templates and bursts under root.
  static UIFXManager* Create(GameObject* root);
  // Binds the layer's bursts, its rectangle and the field's camera where the layout has them.
  void Awake() override;
  void OnDestroy() override;
  void Start() override;

  glm::vec2 GetUIPosByWorldCamera(glm::vec3 StartPos) const;
  glm::vec2 GetUIPosByUICamera(glm::vec3 EndPos) const;
  glm::vec3 GetUIPosToWorldPos(glm::vec3 uipos, float zOffset) const;
  glm::vec2 GetViewPosByWorldCamera(glm::vec3 StartPos) const;

  void ShowMatchCollectStar(int num, glm::vec3 StartPos, glm::vec3 EndPos, GameDefine::OnDelegateEvent CallBack);
  void ShowTimeToStarFx(glm::vec3 StartPos, glm::vec3 EndPos, int Num, float deltatime,
                        GameDefine::OnDelegateEvent CallBack);
  void ShowChallengeTargetStar(glm::vec3 startpos, glm::vec3 endpos);
  void ShowToolFlag(GameDefine::ToolType tooltype, glm::vec3 StartPos, glm::vec3 EndPos,
                    GameDefine::OnDelegateEvent CallBack);
  void PlayCoinCollectNew(Transform* _tra, glm::vec3 end, int coinnum, float radius);
  void ShowStarUIFX(glm::vec2 Pos);

  void ShowClearFx();
  void ShowCoinFx();
  void ShowCoinRainFx();
  void ShowExtraBoxFx();
  void HideExtraBoxFx();
  void ShowNewThemeFx();
  void HideNewThemeFx();
  void ShowSpinFx();
  void HideSpinFx();
  void ShowBuyToolFx(glm::vec3 Pos);
  void ShowClickMatchEffect(glm::vec3 Pos);
  void HideAllClickMatchEffect();
  UIParticleFx* GetBoxItemFx();
  void ClearAllStar();

  // The star delays of one match worth num stars: between 0.2 s and 0.2 + 0.1 (num - 1) s.
  static float MatchStarDelay(int num, int i);

 private:
  void buildPools();
  AnimaItem* nextStar();
  Routine timeToStars(glm::vec2 s, glm::vec2 e, int Num, float deltatime, GameDefine::OnDelegateEvent CallBack);
  void placeAt(UIParticleFx* fx, glm::vec2 pos) const;
};
