#pragma once
#include <vector>

#include "game/screens/framework/RestClock.h"
#include "game/screens/framework/VideoScreen.h"
#include "game/screens/menu/MenuCoinLabel.h"

class Transform;
namespace ui {
class Slider;
class Text;
}  // namespace ui

// Free coins: up to five videos a day, 60 coins each; the fifth also opens a box and closes
// the offer until local midnight. Opened from the menu from level 9.
class UIFreeCoin : public VideoScreen, public MenuCoinLabel {
 public:
  UIFreeCoin() { CurUIType = UITYPE::FreeCoin; }
  static UIFreeCoin* Get();
  static UIFreeCoin* Create(GameObject* root);

  Transform* CoinTra = nullptr;
  ui::CanvasGroup* PopGroup = nullptr;
  GameObject* CloseBtn = nullptr;
  Transform* CoinFlag = nullptr;
  ui::Slider* SliderSp = nullptr;
  Transform* MoveFlagTra = nullptr;
  GameObject *FreeVideoBtn = nullptr, *FreeVideoNoBtn = nullptr;
  ui::CanvasGroup *FreeVideoGroup = nullptr, *FreeVideoNoGroup = nullptr;
  std::vector<ui::Text*> VideoLabel;
  ui::CanvasGroup *VideosGroup = nullptr, *OkGroup = nullptr, *BoxGroup = nullptr;
  GameObject* OkBtn = nullptr;
  ui::Text* TimeLabel = nullptr;
  int DayMaxTimes = 5;
  int CurVideoTimes = 0;
  RestClock Rest;  // until midnight, once the fifth video is watched

  void Awake() override;
  void Update() override;
  void ShowUI() override;
  void CloseUI() override;
  void OnBackKey() override { CloseUI(); }

  void UpdateInfo();
  void UpdateVideoBtn(bool ready) override;
  void OnClickCloseBtn();
  void OnClickVideoBtn();
  void VideoFinish(bool completed);

 private:
  void bind(GameObject& root);
  Routine reward();
};
