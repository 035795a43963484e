#pragma once
#include <array>

#include "game/core/GameDefine.h"
#include "game/core/Timer.h"
#include "game/screens/framework/VideoScreen.h"

class GameObject;
class Transform;
class UIParticleFx;
namespace ui {
class Slider;
class Text;
}  // namespace ui

// The end of a level. Won: the coins (five times by video), the way to the next theme, then
// the star boxes. Lost: the cause, how far the player got, and a revive by video (60 s back;
// after a full box the last three objects leave it first), a restart or the way home.
class UIResult : public VideoScreen {
 public:
  UIResult() { CurUIType = UITYPE::RESULT; }
  static UIResult* Get();
  static UIResult* Create(GameObject* root);

  enum Lose { None = 0, BoxFull = 1, TimeOut = 2 };

  ui::CanvasGroup *NormalTitle = nullptr, *ChaTitle = nullptr;
  ui::Text* LevelLabel = nullptr;
  ui::CanvasGroup *VectoryGroup = nullptr, *FailGroup = nullptr;
  ui::Text* RewardLabel = nullptr;
  GameObject *CollectBtn = nullptr, *DoubleCollectBtn = nullptr, *DoubleVideoNoBtn = nullptr;
  ui::CanvasGroup *DoubleVideoGroup = nullptr, *DoubleVideoNoGroup = nullptr;
  GameObject *CloseBtn = nullptr, *ReviveBtn = nullptr, *RestartBtn = nullptr, *HomeBtn = nullptr;
  ui::Text* FailNameFlag = nullptr;
  GameObject* ReviveVideoNoBtn = nullptr;
  ui::CanvasGroup *ReviveVideoGroup = nullptr, *ReviveVideoNoGroup = nullptr;
  int LoseFlag = None;
  ui::Text *ProgressLabel = nullptr, *StarLabel = nullptr;
  std::array<ui::Text*, 2> reviveBtnLabels{};
  int RewardCoinNum = 0;
  UIParticleFx* CoinFx = nullptr;
  bool isVideoShow = false;
  ui::CanvasGroup* CollectGroup = nullptr;
  bool IsCollect = false;
  ui::CanvasGroup *NormalGroup = nullptr, *ChaGroup = nullptr;
  ui::Text* TargetStarLabel = nullptr;
  ui::CanvasGroup *HomeGroup = nullptr, *VideosGroup = nullptr;
  GameDefine::GameMode CurGameMode = GameDefine::GameMode::Normal;
  Transform* PosTra = nullptr;
  Transform* RewardCoin = nullptr;  // where the paid coins fly from
  Transform* CoinFlag = nullptr;    // the coin total they fly to
  ui::Text* CoinLabel = nullptr;
  ui::CanvasGroup* SliderGroup = nullptr;
  ui::Slider* curSlider = nullptr;
  ui::Text* SliderText = nullptr;
  Timer SliderTimer;
  float SliderSlipMaxTime = 0.8f, StartNum = 0, TargetNum = 0;
  int MaxLevel = 0, MinLevel = 0;
  ui::CanvasGroup *FailStarGroup = nullptr, *FailReStarGroup = nullptr;

  void Awake() override;
  void Update() override;
  void ShowUI(bool IsWin, bool IsFull);
  void CloseUI() override;
  void UpdateVideoBtn(bool isready) override;
  int GetRewardCoin() const;

  void OnClickCollectBtn();
  // Coins fly from the reward to the coin total, which counts up by `paid` as they arrive.
  void FlyPaidCoins(int coins, int paid);
  static constexpr float CoinArrival = 0.7f;
  static constexpr float CoinCountTime = 0.5f;
  void OnClickDoubleCollect();
  void DoubleVideoFinish(bool finished);
  void OnClickReviveBtn();
  void VideoFinish(bool finished);
  void OnClickRestartBtn();
  void OnClickHomeBtn();

 private:
  void bind(GameObject& root);
  void showWin();
  void showThemeBar();
  void updateSlider(float v);
  void FailInfoUpdate(bool IsFull);
  void setCaptions(bool full);
  void reportFail(bool full);
  void ShowNext();
  void MidShow();
  void RestartLevel();
  void ShowHome();
  void revive();
  std::string reviveName() const;
  bool isRoom() const;
  float roomProgress() const;
  bool isChallenge() const;
};
