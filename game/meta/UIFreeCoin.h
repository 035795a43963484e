#pragma once
#include <cstdint>
#include <vector>

#include "game/screens/framework/UIBase.h"
#include "game/screens/menu/MenuCoinLabel.h"

class Transform;
namespace ui {
class Slider;
class Text;
}  // namespace ui

// Free coins: up to five videos a day, 60 coins each; the fifth also opens a box and closes
// the offer until local midnight. Opened from the menu from level 9.
class UIFreeCoin : public UIBase, public MenuCoinLabel {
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
  int64_t FreeCoinRemainTime = -1;
  float temptime = 0;
  bool IsUpdateFlag = false;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void ShowUI() override;
  void CloseUI() override;
  void OnBackKey() override { CloseUI(); }

  void UpdateInfo();
  void UpdateVideoBtn(bool ready);
  void OnClickCloseBtn();
  void OnClickVideoBtn();
  void VideoFinish(bool completed);
  void OnClickVideoNoBtn(GameObject* button);

 private:
  void bind(GameObject& root);
  void UpdateTimeCountDown();
  Routine reward();
};
