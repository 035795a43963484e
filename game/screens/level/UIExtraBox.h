#pragma once
#include <array>

#include "game/screens/framework/VideoScreen.h"

class AnimationTool;
class GameObject;
class UIFakeShow;
class UIParticleFx;
namespace ui {
class Image;
class RawImage;
class Text;
}  // namespace ui

// The gift box offered every third win from level 4: a 3D box idles on the pop-up; a video
// opens it and shows a random reward of props and coins, paid when the player claims it.
// "No, thanks" skips it while it is shut. Either way the win's result screen follows.
class UIExtraBox : public VideoScreen {
 public:
  UIExtraBox() { CurUIType = UITYPE::EXTRABOX; }
  static UIExtraBox* Get();
  static UIExtraBox* Create(GameObject* root);

  static constexpr int kBoxSize = 720;
  static constexpr const char* kBoxModel = "Prefabs/Other/ExtraBox";

  // A reward slot: shake, time freeze, hint, take back, coins.
  struct RewardItem {
    ui::CanvasGroup* group = nullptr;
    ui::Text* num = nullptr;
    ui::Image* glow = nullptr;
    bool hasGlow = false;
  };

  ui::CanvasGroup *PopGroup = nullptr, *OpenBoxBtnGroup = nullptr;
  GameObject *ClaimBtn = nullptr, *OpenCollectBtn = nullptr, *VideoNoBtn = nullptr, *NoThankBtn = nullptr;
  ui::CanvasGroup *OpenBoxVideoGroup = nullptr, *VideoNoGroup = nullptr, *NoThankGroup = nullptr, *ClaimGroup = nullptr;
  ui::RawImage* BoxImage = nullptr;
  ui::CanvasGroup* RewardGroup = nullptr;
  std::array<RewardItem, 5> rewardList{};
  std::array<int, 5> CurRewardList{};
  UIFakeShow* FakeBox = nullptr;
  GameObject* GiftBox = nullptr;
  AnimationTool* GiftAnima = nullptr;
  bool IsShowNext = false;
  UIParticleFx* BoxIdleFx = nullptr;
  bool IsOpenBox = false;
  bool isVideoShow = false;
  bool IsClaimed = false;

  void Awake() override;
  // The win sequence's step: the result screen follows.
  void ShowUI() override { ShowUI(true); }
  void ShowUI(bool ShowNext);
  void CloseUI() override;
  void UpdateVideoBtn(bool isready) override;

  void OnClickOpenBox();
  void OpenBoxFinish(bool finished);
  void ShowResult();
  void OnClickClaimBtn();
  void OnClickNoThank();
  // The reward is on show and waits for the claim.
  bool IsRewardShown() const;

 private:
  void bind(GameObject& root);
  void showSlot(RewardItem& slot, int value);
  Routine glowLoop();
  RoutineHandle glow_;
};
