/*
 * Sells one prop during a level, for coins or for a video. ShowUI looks up the prop and keeps its
 * type in curNeedType; both ways of paying end in give, which adds the stock and sets IsBuyFlag so
 * that one opening gives one prop. Closing plays the hide animation through CloseUIFun, and
 * CloseUI then returns to the level and raises the resume event.
 */
#include "game/meta/UIPopStore.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameEvents.h"
#include "game/data/StrDictionary.h"
#include "game/meta/StoreRules.h"
#include "game/meta/UIPopStoreLayout.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/ExpandMethod.h"
#include "game/platform/FlurryManager.h"
#include "game/platform/Platform.h"
#include "game/platform/Tools.h"
#include "game/screens/framework/RewardVideo.h"
#include "game/screens/framework/ScreenBinder.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/HudProps.h"
#include "game/screens/level/UIGamePlay.h"
#include "game/screens/level/UITool.h"

namespace {

// Leaves the current sprite in place when the image, the manager or the named sprite is missing.
void SetSprite(ui::Image* image, const char* name) {
  UIManager* manager = UIManager::Instance();
  if (!image || !manager) return;
  if (auto sprite = manager->GetSprite(name)) image->sprite = sprite;
}

}  // namespace

UIPopStore* UIPopStore::Get() { return dynamic_cast<UIPopStore*>(UIBase::ScreenOf(UITYPE::PopStore)); }

UIPopStore* UIPopStore::Create(GameObject* root) { return UIPopStoreLayout().Build(root)->AddComponent<UIPopStore>(); }

void UIPopStore::Awake() {
  VideoScreen::Awake();
  bind(gameObject());
}

void UIPopStore::bind(GameObject& root) {
  ScreenBinder screen(root);
  PopGroup = screen.Group("PopGroup");
  CoinLabel = screen.Text("PopGroup/Coins/CoinLabel");
  DecLabel = screen.Text("PopGroup/DecLabel");
  BuyToolSp = screen.Find<ui::Image>("PopGroup/ToolBg/BuyToolSp");
  BuyBtnSp = screen.Find<ui::Image>("PopGroup/Buttons/BuyBtn");
  FreeVideoGroup = screen.Group("PopGroup/Buttons/Video/FreeVideoGroup");
  FreeVideoNoGroup = screen.Group("PopGroup/Buttons/Video/FreeVideoNoGroup");
  CloseBtn = screen.Button("PopGroup/CloseBtn", [this] { OnClickCloseBtn(); });
  BuyBtn = screen.Button("PopGroup/Buttons/BuyBtn", [this] { OnClickBuyBtn(); });
  FreeVideoBtn = screen.Button("PopGroup/Buttons/Video/FreeVideoGroup/FreeVideoBtn", [this] { OnClickVideoBtn(); });
  FreeVideoNoBtn = screen.GreyedVideoButton("PopGroup/Buttons/Video/FreeVideoNoGroup/FreeVideoNoBtn");
}

void UIPopStore::ShowUI(GameDefine::ToolType type) {
  // Tested before anything changes, so a type that is no prop leaves the screen closed. The
  // lookups in give and in the purchase code use the result unchecked and rely on curNeedType
  // having passed here.
  const StoreRules::Prop* prop = StoreRules::PropOf(type);
  if (!prop) {
    Log::Warning("UIPopStore: " + std::to_string(int(type)) + " is not a prop");
    return;
  }
  UIBase::ShowUI();
  IsBuyFlag = false;
  // Marks the screen as open: UpdateVideoBtn ignores changes while it is false, and CloseUI uses
  // it to tell whether there is a level to resume. It has to be set before the UpdateVideoBtn call
  // below.
  IsShowVideoFlag = true;
  if (CoinLabel) CoinLabel->text = std::to_string(PrefsManager::GetCoin());
  curNeedType = type;
  ExpandMethod::SetLocalText(DecLabel, StrDictionary::GetDictionaryString(prop->textKey, prop->text));
  SetSprite(BuyToolSp, prop->icon);
  if (BuyToolSp) BuyToolSp->SetNativeSize();
  UpdateVideoBtn(Platform::IsVideoAdsReady());
  UpdateBuySp();
  SetGroupState(PopGroup, false);
  ShowAnima(PopGroup, true);
  FlurryManager::UIShow("PopStore");
}

// Refreshes the price sprite as well as the label, because the sprite depends on whether the coins
// cover the price.
void UIPopStore::showCoins() {
  UpdateBuySp();
  if (CoinLabel) CoinLabel->text = std::to_string(PrefsManager::GetCoin());
}

void UIPopStore::UpdateBuySp() { SetSprite(BuyBtnSp, StoreRules::PriceSprite(PrefsManager::GetCoin(), StoreRules::PropPrice)); }

void UIPopStore::UpdateVideoBtn(bool ready) {
  if (!IsShowVideoFlag) return;
  RewardVideo::ShowButtons(FreeVideoGroup, FreeVideoNoGroup, ready);
}

// IsBuyFlag is set here for both ways of paying, which blocks a second purchase while the screen
// is still closing.
void UIPopStore::give() {
  const StoreRules::Prop* prop = StoreRules::PropOf(curNeedType);
  HudProps::AddStock(prop->index, 1);
  IsBuyFlag = true;
  if (UIGamePlay* hud = UIGamePlay::Get()) hud->UpdateTools();
}

void UIPopStore::OnClickBuyBtn() {
  // Covers two cases. After a purchase the tap only makes a sound; when coins are short it opens
  // the top-up screen, whose callbacks redraw the coins here, or, without that screen, animates
  // the button.
  if (IsBuyFlag || PrefsManager::GetCoin() < StoreRules::PropPrice) {
    ButtonSound();
    if (IsBuyFlag) return;
    if (UITool* topUp = UITool::Get())  // short of coins: a video tops them up
      topUp->ShowUI(GameDefine::ToolType::VideoAddCoin, StoreRules::PropPrice,
                    [] { FlurryManager::VideoBtnClick("PopStoreCoin"); }, [this] { showCoins(); }, [this] { showCoins(); });
    else if (BuyBtn)
      Tools::ShowDisableAnima(&BuyBtn->transform());
    return;
  }
  // The coins are taken before the sprite and label are redrawn, as both read the saved balance.
  PrefsManager::AddCoin(-StoreRules::PropPrice);
  UpdateBuySp();
  if (CoinLabel) CoinLabel->text = std::to_string(PrefsManager::GetCoin());
  give();
  FlurryManager::BuyProps(StoreRules::PropOf(curNeedType)->buyName);
  CloseUIFun();
}

void UIPopStore::OnClickVideoBtn() {
  if (IsBuyFlag || !Platform::IsVideoAdsReady()) return;
  RewardVideo::Play(StoreRules::PropOf(curNeedType)->videoName, [this](bool completed) { VideoFinish(completed); });
}

void UIPopStore::VideoFinish(bool completed) {
  // The flag is tested again because a purchase may have gone through since the video was started.
  // Answered is called in every case, so an unfinished video is reported too.
  if (completed && !IsBuyFlag) {
    give();
    FlurryManager::VideoBtnFinish(StoreRules::PropOf(curNeedType)->videoName);
    // The prop is given at once, and the window stays for another half second before it closes.
    Tools::StartDelayShow(this, 0.5f, [this] { CloseUIFun(); });
  }
  RewardVideo::Answered(completed);
}

void UIPopStore::OnClickCloseBtn() {
  ButtonSound();
  CloseUIFun();
}

// Only starts the fade and the hide animation; the state changes in CloseUI, once the animation
// ends.
void UIPopStore::CloseUIFun() {
  if (!IsShown()) return;
  ShowAlphaAnima(CurGroup, false);
  ShowAnima(PopGroup, false, [this] { CloseUI(); });
}

void UIPopStore::CloseUI() {
  // Read before the flag is cleared, so a second CloseUI call does not raise the resume event
  // again.
  bool wasOpen = IsShowVideoFlag;
  UIBase::CloseUI();
  IsShowVideoFlag = false;
  UIManager::curUIType = UITYPE::GAMEPLAY;
  if (wasOpen) GameEvents::GameResumeEvent.Invoke();
}
