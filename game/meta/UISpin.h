#pragma once
#include <vector>

#include "game/screens/framework/RestClock.h"
#include "game/screens/framework/VideoScreen.h"

class SpinItem;
class Transform;
struct SpinRewardData;
namespace ui {
class Text;
}

// The spin wheel: one free spin, then one for a video, then a 12-hour rest with a countdown.
// The prize is drawn by the table's weights (free or video), the wheel turns to land inside
// its sector, and the prize is paid on the reward screen. Opened from the menu from level 7.
class UISpin : public VideoScreen {
 public:
  UISpin() { CurUIType = UITYPE::Spin; }
  static UISpin* Get();
  static UISpin* Create(GameObject* root);

  ui::CanvasGroup* PopGroup = nullptr;
  GameObject* CloseBtn = nullptr;
  Transform* SpinTra = nullptr;
  ui::CanvasGroup* SpinGroup = nullptr;
  GameObject *SpinBtn = nullptr, *OkBtn = nullptr;
  ui::CanvasGroup* VideosGroup = nullptr;
  GameObject *FreeVideoBtn = nullptr, *FreeVideoNoBtn = nullptr;
  ui::CanvasGroup *FreeVideoGroup = nullptr, *FreeVideoNoGroup = nullptr;
  std::vector<SpinItem*> ItemList;
  std::vector<SpinRewardData>* rewardList = nullptr;
  ui::CanvasGroup* FinishGroup = nullptr;
  ui::Text* TimeLabel = nullptr;
  bool IsSpining = false;
  int SpinTimes = 0;
  SpinRewardData* TargetRewardData = nullptr;
  float SpinSeconds = 10;  // the turn
  RestClock Rest;  // the twelve hours after the video spin

  void Awake() override;
  void Update() override;
  void ShowUI() override;
  void CloseUI() override;
  void OnBackKey() override { OnClickCloseBtn(); }

  void UpdateInfo();
  void UpdateVideoBtn(bool ready) override;
  void OnClickCloseBtn();
  void OnClickSpinBtn();
  void OnClickVideoBtn();
  void VideoFinish(bool completed);
  // The wheel's turn about its facing axis, in degrees.
  float WheelAngle() const;

 private:
  void bind(GameObject& root);
  void StartSpin();
  void FinishSpin();
  void setWheel(float angle);
  float wheelAngle_ = 0;
};
