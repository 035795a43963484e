#pragma once
#include "game/meta/RewardShow.h"
#include "game/screens/framework/VideoScreen.h"

class AnimationTool;
class UIFakeShow;
class UIParticleFx;
namespace ui {
class RawImage;
class Slider;
class Text;
}  // namespace ui

// After every won level: the level's stars fill the star bar; a full bar opens the star box,
// which pays a random star reward (twice over after a video), and the bar starts again at
// the next box size (100, 300, 500, 700, then 900 stars). Then home or the next level, or,
// when a challenge day is finished, back to the calendar.
class UIStarReward : public VideoScreen {
 public:
  UIStarReward() { CurUIType = UITYPE::STAR; }
  static UIStarReward* Get();
  static UIStarReward* Create(GameObject* root);

  ui::CanvasGroup* PopGroup = nullptr;
  ui::CanvasGroup* StarGroup = nullptr;
  ui::Slider* StarSlider = nullptr;
  ui::Text* StarLabel = nullptr;
  ui::CanvasGroup* BtnGroup = nullptr;
  GameObject *HomeBtn = nullptr, *NextBtn = nullptr;
  ui::CanvasGroup* OpenBoxBtnGroup = nullptr;
  GameObject *CollectBtn = nullptr, *DoubleCollectBtn = nullptr, *DoubleVideoNoBtn = nullptr;
  ui::CanvasGroup *DoubleVideoGroup = nullptr, *DoubleVideoNoGroup = nullptr;
  int curProgressValue = 0, TarProgressValue = 0;
  int BoxSize = 100;  // the box being filled when the screen opened
  ui::RawImage* BoxImage = nullptr;
  ui::CanvasGroup* RewardGroup = nullptr;
  RewardShow::Cells rewardList{};
  std::array<int, 5> CurRewardList{};
  UIFakeShow* FakeBox = nullptr;
  GameObject* GiftBox = nullptr;
  AnimationTool* GiftAnima = nullptr;
  float IdelStartTime = 0;
  UIParticleFx *PenfaFx = nullptr, *BoxIdelFx = nullptr;
  bool isVideoShow = false;
  ui::CanvasGroup* CollectGroup = nullptr;
  bool IsCollect = false;
  bool IsClickBack = false;

  void Awake() override;
  void ShowUI() override;
  void CloseUI() override;
  void UpdateVideoBtn(bool ready) override;

  void OnClickHomeBtn();
  void OnClickNextBtn();
  void OnClickCollectBtn();
  void OnClickDoubleCollect();
  void DoubleVideoFinish(bool completed);

  // True once the bar, and the box when it opened, are done and home / next are offered.
  bool IsWaitingForNext() const;
  // True while the opened box's reward waits to be collected.
  bool IsWaitingForCollect() const;

 private:
  void bind(GameObject& root);
  void InitShowBox();
  void IdleFinish();
  void ShowCallBack();
  void ShowProgress();
  Routine countUp(float duration);
  void ProgerssFinish();
  void ShowResult();
  void ShowOpenBoxFinish();
  void collected(int rate);
  void ShowNextBtnGroup(float delay);
  void ShowHome();
  void MidShow();
  void CreateLevel();
  void showBar(float stars);
};
