#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/screens/framework/UIBase.h"

class BuffItem;
class GameObject;
class Transform;
class TeleLabel;
namespace ui {
class Text;
}

// Before a normal level above the first: the level's number, triples and time, and the three
// boosters (magnet, clock, magic wand) to pick before Play. A booster without stock opens the
// purchase pop-up; now and then one is offered for a video; the first time the magnet is
// there, a short lesson points at it. Play hands the picked set to the game flow.
class UILevelStart : public UIBase {
 public:
  enum class Lesson { None, BuffMagnet };

  UILevelStart() { CurUIType = UITYPE::LevelStart; }
  static UILevelStart* Get();
  static UILevelStart* Create(GameObject* root);

  ui::CanvasGroup* PopGroup = nullptr;
  ui::Text *LevelLabel = nullptr, *ALLLabel = nullptr, *TimeLabel = nullptr;
  GameObject* CloseBtn = nullptr;
  ui::CanvasGroup* CloseGroup = nullptr;
  GameObject* PlayBtn = nullptr;
  ui::Text* BtnLabel = nullptr;
  std::function<void()> AnimaCallBack;
  std::vector<BuffItem*> BuffItems;
  std::vector<int> Num0List, NumList;
  std::function<void()> OnClickPlayCallBack;
  int CurBuffState = 0;
  int curvideoBuff = -1;
  bool ForceShowVideo = false;
  Lesson curTutorial = Lesson::None;
  ui::CanvasGroup *TutorialGroup = nullptr, *FingerGroup = nullptr, *TipsGroup = nullptr;
  Transform* Finger = nullptr;
  TeleLabel* TipsLabel = nullptr;
  bool IsRetryFlag = false;
  bool IsMenuFlag = false;
  static inline const std::string Tips[1] = {"Unlock new booster, use the magnet to collect some objects."};

  void Awake() override;
  void ShowUI() override { ShowUI(false, nullptr, false); }
  void ShowUI(bool ismenu, std::function<void()> playback, bool isRetry);
  void CloseUI() override;

  void SetForceShowVideo() { ForceShowVideo = true; }
  void SetStartAnimaState(bool IsShow);
  void UpdateBuff(int index);
  void ClearVideoBuff();
  // The lesson's say on a tap of slot `index`; tapping the magnet ends the lesson.
  bool CheckTutorial(int index);
  void OpenPurchase(int index);

  void OnClickPlayBtn();
  void OnClickCloseBtn();

 private:
  void bind(GameObject& root);
  void CheckTutorial();
  void CheckVideoFree();
  void SetShowVideo();
  void PlayStartAnima();
};
