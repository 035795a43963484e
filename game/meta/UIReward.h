#pragma once
#include <array>
#include <functional>
#include <glm/vec3.hpp>

#include "game/meta/RewardShow.h"
#include "game/screens/framework/VideoScreen.h"

class AnimationTool;
class UIFakeShow;
class UIParticleFx;
struct FreeCoinsRewardData;
struct MissionProgressData;
struct MonthRewardData;
struct SpinRewardData;
namespace ui {
class RawImage;
}

// The shared box-opening screen. It pays a five-slot reward list
// [shake, time freeze, hint, take back, coins] with a collect button, or twice over after a
// rewarded video, and keeps the back key off while it is open. It has no screen type of its
// own: the screen under it keeps the back key's owner.
//
// Opening it (the record's GetRewardList() is the list paid):
//   UIReward::Get()->ShowUI(progressRecord, flagWorldPos);   // 1 mission box: a box flies in
//   UIReward::Get()->ShowUI(freeCoinsRecord, buttonWorldPos); // 2 free coins: a box hops in
//   UIReward::Get()->ShowUI(spinRecord, spinTimes);           // 3 spin prize: shown at once
//   UIReward::Get()->ShowUI(monthRecord, boxWorldPos);        // 4 month box: shown at once
// or with any list and a completion callback: ShowUI(type, list, worldPos, spinTimes, onClosed).
// World positions are in the UI camera's space (a UI element's transform().position()).
//
// Callbacks (ShowUI clears both, then takes onClosed as the CloseCallBack):
// - CoinCallBack: after coins were paid (collect or double), so the opener redraws its coin
//   label (its CointTimerFinish). The menu's coins are redrawn here.
// - CloseCallBack: when the screen has closed, whichever button closed it (the spin wheel's
//   UpdateInfo); for a spin prize only when the spin count is 2 or more. The missions
//   screen's bar is moved on here for type 1 without a callback.
class UIReward : public VideoScreen {
 public:
  using RewardArray = std::array<int, 5>;
  enum Type { MissionBox = 1, FreeCoins = 2, SpinPrize = 3, MonthBox = 4 };

  UIReward() { CurUIType = UITYPE(-1); }
  static UIReward* Get();
  static UIReward* Create(GameObject* root);

  ui::CanvasGroup* OpenBoxBtnGroup = nullptr;
  GameObject *CollectBtn = nullptr, *DoubleCollectBtn = nullptr, *DoubleVideoNoBtn = nullptr;
  ui::CanvasGroup *DoubleVideoGroup = nullptr, *DoubleVideoNoGroup = nullptr;
  bool IsCollect = false;
  ui::CanvasGroup* RewardGroup = nullptr;
  RewardShow::Cells rewardList{};
  RewardArray CurRewardList{};
  int RewardType = MissionBox;
  int DoubleRate = 2;
  int spintimes = 0;
  UIFakeShow* FakeBox = nullptr;
  GameObject* GiftBox = nullptr;
  AnimationTool* GiftAnima = nullptr;
  ui::RawImage* BoxImage = nullptr;
  UIParticleFx *PenfaFx = nullptr, *BoxIdelFx = nullptr;
  ui::CanvasGroup* LightGroup = nullptr;
  std::function<void()> CoinCallBack, CloseCallBack;

  void Awake() override;
  void OnDestroy() override;

  void ShowUI(MissionProgressData& data, glm::vec3 startpos);
  void ShowUI(FreeCoinsRewardData& data, glm::vec3 startpos);
  void ShowUI(SpinRewardData& data, int SpinTimes);
  void ShowUI(MonthRewardData& data, glm::vec3 startpos);
  void ShowUI(int type, const RewardArray& list, glm::vec3 startpos, int SpinTimes = 0,
              std::function<void()> onClosed = {});
  void CloseUI() override;
  void UpdateVideoBtn(bool ready) override;

  void OnClickCollectBtn();
  void OnClickDoubleCollect();
  void DoubleVideoFinish(bool completed);

 private:
  void bind(GameObject& root);
  void InitShowBox(const char* path);
  void ShowOpenBox();
  void ShowResult();
  void ShowOpenBoxFinish();
  void paid(int rate);
  glm::vec3 uiPosOf(glm::vec3 world) const;
};
