#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "game/screens/framework/VideoScreen.h"
#include "game/screens/menu/MenuCoinLabel.h"

class DayItem;
class Transform;
class UIParticleFx;
namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui

// The daily challenge calendar: one month of days, each with three challenge levels played
// in order. Today is free; a past day is unlocked once by a video. Every finished day adds a
// point to the month bar, whose boxes open at 7 and 15 points and for the whole month. It
// reaches back eleven months. Opened from the menu from level 10, and when a challenge
// level goes home.
class UIChallenge : public VideoScreen, public MenuCoinLabel {
 public:
  UIChallenge() { CurUIType = UITYPE::Challenge; }
  static UIChallenge* Get();
  static UIChallenge* Create(GameObject* root);

  ui::CanvasGroup* PopGroup = nullptr;
  Transform* CoinTra = nullptr;
  GameObject* CloseBtn = nullptr;
  ui::Text* MonthLabel = nullptr;
  GameObject *LeftBtn = nullptr, *rightBtn = nullptr;
  ui::CanvasGroup *LeftGroup = nullptr, *RightGroup = nullptr;
  Transform* targetFlag = nullptr;
  ui::Slider* TargetSliderSp = nullptr;
  ui::Text* TargetLabel = nullptr;
  std::array<ui::Image*, 3> Boxs{};
  std::array<ui::Text*, 3> boxNumLabel{};
  std::array<int, 3> BoxTarget{7, 15, 30};
  std::array<int, 3> BoxState{};
  int CurBoxRewardNum = 0;
  std::string MonthStr;
  int DaysInMonth = 30, FirstWeekDay = 0;
  std::vector<DayItem*> allDayItems;
  int curSelectDayTimes = 0;
  ui::Text* DayInfoLabel = nullptr;
  ui::CanvasGroup *NormalGroup = nullptr, *FinishGroup = nullptr;
  ui::Slider* CurSliderSp = nullptr;
  ui::Text* CurSliderLabel = nullptr;
  GameObject *PlayBtn = nullptr, *RePlayBtn = nullptr;
  ui::CanvasGroup *PlayGroup = nullptr, *VideosGroup = nullptr;
  GameObject *FreeVideoBtn = nullptr, *FreeVideoNoBtn = nullptr;
  ui::CanvasGroup *FreeVideoGroup = nullptr, *FreeVideoNoGroup = nullptr;
  LocalDateTime CurDateTime, ShowDateMonth, CurSelectDay;
  LocalDateTime LastPlayDay{0, 0, 0, 0, 0, 0};  // none until a challenge is started
  bool IsShowFly = false;
  ui::CanvasGroup* ChallengeFlyFlag = nullptr;
  UIParticleFx* ChallengeFx = nullptr;

  void Awake() override;
  void Update() override;
  void ShowUI() override;
  void CloseUI() override;
  void OnBackKey() override { OnClickCloseBtn(); }

  void FinishChallenge();
  bool CurDayChallengeIsFinsh() const;
  void OnSelectDay(const LocalDateTime& day);
  void AddTarget(Transform* startTra, int value);
  void UpdateCoin(int add);
  void UpdateVideoBtn(bool ready) override;

  void OnClickCloseBtn();
  void OnClickLeftBtn();
  void OnClickRightBtn();
  void OnClickPlayBtn();
  void OnClickVideoBtn();
  void VideoFinish(bool completed);

 private:
  void bind(GameObject& root);
  void UpdateInfo();
  void UpdateSelect();
  void UpdateDayInfo();
  void UpdateTargetBox();
  void moveMonth(int months);
  void startLevel();
  Routine flight(Transform* startTra);
  void CheckUnlockBox();
  bool isToday(const LocalDateTime& day) const;
};
