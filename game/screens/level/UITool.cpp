/*
 * Runs the coin top-up dialog. ShowUI stores the price to reach and the caller's callbacks, a
 * click on the video button starts a rewarded video, and the answer returns through a Platform
 * callback to VideoFinish, which pays the coins and closes the dialog once the balance covers the
 * price. waitingVideo_ links an answer to the click that asked for it. CloseUI hands the
 * current-screen marker back to the screen below before it tells the caller.
 */
#include "game/screens/framework/RewardVideo.h"
#include "game/screens/framework/ScreenBinder.h"
#include "game/screens/level/UITool.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/AdPacing.h"
#include "game/platform/Platform.h"
#include "game/platform/Tools.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/UIFXManager.h"
#include "game/screens/level/UIToolLayout.h"
#include "game/screens/menu/UIMenu.h"

UITool* UITool::Get() { return dynamic_cast<UITool*>(UIBase::ScreenOf(UITYPE::TOOL)); }

UITool* UITool::Create(GameObject* root) { return UIToolLayout().Build(root)->AddComponent<UITool>(); }

void UITool::Awake() {
  VideoScreen::Awake();
  bind(gameObject());
}

void UITool::bind(GameObject& root) {
  ScreenBinder screen(root);
  PopGroup = screen.Group("PopGroup");
  CoinTra = screen.At("PopGroup/Coins/Icon");
  NumLabel = screen.Text("PopGroup/NumLabel");
  coinLabel_ = screen.Text("PopGroup/Coins/CoinLabel");
  ToolFlag = screen.Find<ui::Image>("PopGroup/ToolFlag");
  VideoGroup = screen.Group("PopGroup/VideoGroup");
  VideoNoGroup = screen.Group("PopGroup/VideoNoGroup");
  CloseBtn = screen.Button("PopGroup/CloseBtn", [this] { OnClickCloseBtn(); });
  VideoBtn = screen.Button("PopGroup/VideoGroup/VideoBtn", [this] { OnClickVideoBtn(); });
  VideoNoBtn = screen.GreyedVideoButton("PopGroup/VideoNoGroup/VideoNoBtn");
}

void UITool::ShowUI() { ShowUI(GameDefine::ToolType::VideoAddCoin, GameDefine::BuffCoinPrice, nullptr, nullptr, nullptr); }

void UITool::ShowUI(GameDefine::ToolType curType, int targetcoin, std::function<void()> clickcallback,
                    std::function<void()> callback, std::function<void()> closeback) {
  // Read before UIBase::ShowUI, which may change the current screen type; CloseUI puts this value
  // back.
  openedOver_ = UIManager::curUIType;
  UIBase::ShowUI();
  CurToolType = curType;
  TargetCoin = targetcoin;
  ClickCallBack = std::move(clickcallback);
  CallBack = std::move(callback);
  CloseBack = std::move(closeback);
  ShowAnima(PopGroup, true);
  AddToolNum = 1;
  if (CurToolType == GameDefine::ToolType::VideoAddCoin) {
    if (NumLabel) NumLabel->text = "+" + std::to_string(GameDefine::VideoCoinRewardNum);
    if (ToolFlag) {
      if (UIManager* manager = UIManager::Instance()) ToolFlag->sprite = manager->GetSprite("clear_gold_l");
      ToolFlag->rectTransform().SetSizeDelta({83, 82});
    }
  }
  showCoins();
  // Asks for the state afresh, because UpdateVideoBtn drops changes that arrive while the dialog
  // is hidden.
  UpdateVideoBtn(Platform::IsVideoAdsReady());
}

void UITool::showCoins() {
  if (coinLabel_) coinLabel_->text = std::to_string(PrefsManager::GetCoin());
}

void UITool::CloseUI() {
  UIBase::CloseUI();
  SetGroupState(PopGroup, false);
  UIManager::curUIType = openedOver_;
  // Taken out and cleared before the call, so a callback that opens this dialog again can store a
  // new CloseBack without losing it, and a second CloseUI doesn't run the old one twice.
  std::function<void()> closed = std::move(CloseBack);
  CloseBack = nullptr;
  if (closed) closed();
}

void UITool::UpdateVideoBtn(bool isready) {
  if (!IsShown()) return;
  RewardVideo::ShowButtons(VideoGroup, VideoNoGroup, isready);
}

void UITool::OnClickVideoBtn() {
  if (!Platform::IsVideoAdsReady()) return;
  ButtonSound();
  // The flag and the handler are set before the video starts, so an answer that comes during the
  // call is still accepted.
  waitingVideo_ = true;
  Platform::OnVideoAdsFinished = [this](bool finished) { VideoFinish(finished); };
  if (AdPacing* ads = AdPacing::Instance()) ads->ShowRewardVideo();
  if (ClickCallBack) ClickCallBack();
}

void UITool::VideoFinish(bool finished) {
  if (!waitingVideo_) return;  // one answer per video: a repeated one pays nothing
  waitingVideo_ = false;
  if (finished) {
    // Paid before CallBack runs, so the caller already sees the new balance there.
    PrefsManager::AddCoin(GameDefine::VideoCoinRewardNum);
    if (CallBack) CallBack();
    if (UIFXManager* fx = UIFXManager::Instance(); fx && ToolFlag && CoinTra)
      fx->PlayCoinCollectNew(&ToolFlag->transform(), CoinTra->position(), 16, 130);
    if (UIMenu* menu = UIMenu::Get()) menu->UpdateCoin();
    showCoins();
    // With a reward of 50, a price of 120 and a balance of 40, the first video gives 90 and the
    // dialog stays; the second gives 140 and it closes. CloseBack therefore runs after CallBack.
    if (PrefsManager::GetCoin() >= TargetCoin) CloseUI();
  }
  RewardVideo::Answered(finished);
}

void UITool::OnClickCloseBtn() {
  if (!IsShown()) return;
  ButtonSound();
  CloseUI();
}

