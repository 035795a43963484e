#pragma once
#include <array>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "game/core/Timer.h"
#include "game/screens/framework/UIBase.h"
#include "game/screens/level/ComboMeter.h"
#include "game/screens/level/HudClock.h"

class GameObject;
class MoveTool;
class Transform;
class UIParticleFx;
struct DailyChallengeData;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui

// The screen over the play field while a level runs: the countdown (it raises the lose event
// at time-out), the stars and the level progress, the combo and its praise badges, the four
// prop buttons and the pause button. The rules live in HudClock and ComboMeter; this screen
// feeds them frames and draws what they decide.
class UIGamePlay : public UIBase {
 public:
  UIGamePlay() { CurUIType = UITYPE::GAMEPLAY; }
  // The HUD of the scene, or none.
  static UIGamePlay* Get();
  // Builds the HUD's layout under the UI root and adds the screen to it.
  static UIGamePlay* Create(GameObject* root);

  // Elements (found in the layout when the screen is created).
  ui::Image* StarFlag = nullptr;
  ui::RectTransform* TimeFlag = nullptr;
  ui::CanvasGroup* TimeFreezeGroup = nullptr;
  MoveTool* lightMoveTool = nullptr;
  ui::RectTransform* BottomBg = nullptr;
  ui::CanvasGroup* ToolsGroup = nullptr;
  std::array<GameObject*, 4> PropBtns{};  // TakeBackBtn, TipsBtn, TimeFreezeBtn, ShakeBtn
  GameObject* PauseBtn = nullptr;
  ui::Text* levelLabel = nullptr;
  ui::Text* TimeText = nullptr;
  ui::Text* StarLabel = nullptr;
  ui::Image* StarProgress = nullptr;
  ui::Image* StarBonusFlag = nullptr;
  std::array<ui::Text*, 4> PropTexts{};  // TakeBackText, TipsText, TimeFreezeText, ShakeText
  ui::CanvasGroup* TimeGroup = nullptr;
  ui::Text* xLabel = nullptr;
  ui::Image* xImage = nullptr;
  ui::Image* ComboSp = nullptr;
  UIParticleFx* ComboFx = nullptr;
  ui::CanvasGroup* ComboGroup = nullptr;
  UIParticleFx* TimeFreeFx = nullptr;
  std::array<ui::CanvasGroup*, 4> NumGroup{}, LockGroup{};
  ui::CanvasGroup* buffTimeGroup = nullptr;
  Transform* buffTimeTra = nullptr;
  UIParticleFx* BuffAddTimeFx = nullptr;
  UIParticleFx* BuffAddTimeFx2 = nullptr;

  // Level state.
  HudClock clock;
  ComboMeter combo;
  bool IsPause = true;
  int TipsBackCount = 0;
  int CurStar = 0;
  int RealStar = 0;
  int AllType = 0;
  int MatchNum = 0;
  int TargetStarNum = 0;
  bool IsChallengeStar = false;
  bool IsChallengeFinish = false;
  bool IsShowBonusTime = false;
  float BonusTime = 0;
  float GameStartTime = 0;
  float ToolTipsTime = 0;
  bool isShowToolTip = false;
  Timer CoinTimer;
  float CoinSlipMaxTime = 1;
  int StartTimeNum = 0, TargetTimeNum = 0;

  static constexpr glm::vec4 FrozenTextColor{0.7f, 0.92f, 1, 1};

  int GetCurStar() const { return CurStar; }
  int GetRemainTime() const { return clock.GetRemainTime(); }

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void ShowUI() override;
  void CloseUI() override;

  void SetGameInfo(int time, int star, int matchnum, int curMaxTime);
  void SetChallengeGameInfo(const DailyChallengeData& chadata);
  void SetShowTime(bool show);
  void UpdateTools();
  void UpdateToolState();
  void SetToolState(int index, bool isshow);
  void UpdateTimeShow();
  void UpdateStarProgress();

  // Three of a kind left the box at this field point: the combo and a flying star.
  void OnMatched(glm::vec3 at);
  void ShowComboFx(glm::vec3 TarPos);
  void AddStar(glm::vec3 StartPos);
  void ShowBoomStar(glm::vec3 pos);
  void StarCollect();
  void AddMatchNum(int num);
  void ShowTakeBackTips() { ToolTipsTime = 5; }
  void AllItemClear();
  float TimeToStar();
  void RemainTimeAdd(int value);
  void AddAdTime();
  void ShowBuffTimeadd();
  void ResetBonusTime() { BonusTime = 0; }
  void BonusTimeFinish();
  void FillComboX();
  glm::vec3 GetBonusPos() const;
  void ShowStarFire(float filltime);
  void ShowStarEffect();
  void StarClear(float timefill);
  bool GetCanShowInterAds() const;
  void UpdateBottomHeight();

  void OnClickProp(int index);
  void OnClickPauseBtn();
  void TipsFinishBack(int maxBack);

  void OnGameStart();
  void OnGamePause() { IsPause = true; }
  void OnGameResume();
  void OnGameFinished(bool IsWin, bool IsContainerFull);

 private:
  void bind(GameObject& root);
  void drawCombo();
  void HideCombe();
  void UpdateToolTips(float dt);
  void CheckBonusTimeShow();
  void CheckChallengeFinish();
  void performProp(int index);
  void ShowTimeFreeze();
  // The frost, the light sweep and the icy clock text while time is frozen.
  void showFrozen(bool frozen);
  void ShowAddTime(int seconds);
  void TimerChange(float t);
  void TimerFinish();
  void showClock(int seconds);
  glm::vec3 flagPos(Transform* t) const;
};
