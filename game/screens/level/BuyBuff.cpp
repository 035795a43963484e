/*
 * Sells one booster for coins and offers ways to earn them when the balance is short. ShowUI fixes
 * BuyIndex for the visit; the buy button then either pays and closes or opens the top-up dialog,
 * and a video adds coins directly. IsBuyFlag tells CloseUI to refresh the slot on the level start
 * screen, and TopUpOpen blocks closing and the video button while the dialog is up. StartCoinNum
 * is the amount a coin roll starts from, brought up to the balance when the roll ends.
 */
#include "game/screens/framework/RewardVideo.h"
#include "game/screens/framework/ScreenBinder.h"
#include "game/screens/level/BuyBuff.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LevelState.h"
#include "game/data/LevelData.h"
#include "game/data/StrDictionary.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/ExpandMethod.h"
#include "game/platform/FlurryManager.h"
#include "game/platform/Platform.h"
#include "game/platform/Tools.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/BuyBuffLayout.h"
#include "game/screens/level/LevelStartRules.h"
#include "game/screens/level/UIFXManager.h"
#include "game/screens/level/UILevelStart.h"
#include "game/screens/level/UITool.h"
#include "game/screens/menu/UIMenu.h"

namespace {

std::string VideoName(int index) { return "BuffVideoCoin" + std::to_string(index); }

// A group still fading in does not count as shown.
bool FullyShown(const ui::CanvasGroup* group) { return group && group->alpha >= 1 && group->blocksRaycasts; }

}  // namespace

BuyBuff* BuyBuff::Get() { return dynamic_cast<BuyBuff*>(UIBase::ScreenOf(UITYPE::buffBuy)); }

// The layout is built first because Awake looks its elements up by path.
BuyBuff* BuyBuff::Create(GameObject* root) { return BuyBuffLayout().Build(root)->AddComponent<BuyBuff>(); }

void BuyBuff::Awake() {
  VideoScreen::Awake();
  bind(gameObject());
  SetCoinRoll([this](int shown) { showCoins(shown); },
              [this] {
                // The end of a roll takes the real balance as the next starting point, so a second
                // reward rolls on from there.
                StartCoinNum = PrefsManager::GetCoin();
                showCoins(StartCoinNum);
                if (UIMenu* menu = UIMenu::Get()) menu->UpdateCoin();
              });
}

void BuyBuff::bind(GameObject& root) {
  ScreenBinder screen(root);
  PopGroup = screen.Group("PopGroup");
  CoinTra = screen.At("PopGroup/Coins/Icon");
  CoinLabel = screen.Text("PopGroup/Coins/CoinLabel");
  TitleName = screen.Text("PopGroup/Title/TitleName");
  InfoLebel = screen.Text("PopGroup/InfoLebel");
  IconFlag = screen.Find<ui::Image>("PopGroup/IconFlag");
  Coinbuylabel = screen.Text("PopGroup/CoinBuyBtn/Coinbuylabel");
  VideoGroup = screen.Group("PopGroup/VideoGroup");
  FreeVideoGroup = screen.Group("PopGroup/VideoGroup/FreeVideoGroup");
  FreeVideoNoGroup = screen.Group("PopGroup/VideoGroup/FreeVideoNoGroup");
  CloseBtn = screen.Button("PopGroup/CloseBtn", [this] { OnClickCloseBtn(); });
  CoinBuyBtn = screen.Button("PopGroup/CoinBuyBtn", [this] { OnClickCoinBuyBtn(); });
  FreeVideoBtn = screen.Button("PopGroup/VideoGroup/FreeVideoGroup/FreeVideoBtn", [this] { OnClickVideoCoinBtn(); });
  FreeVideoNoBtn = screen.GreyedVideoButton("PopGroup/VideoGroup/FreeVideoNoGroup/FreeVideoNoBtn");
}

void BuyBuff::Update() { CoinTimer.TimerUpdate(Time::deltaTime); }

void BuyBuff::ShowUI(int Buffindex) {
  // An index outside the boosters leaves the pop-up closed, before anything is indexed with it.
  if (Buffindex < 0 || Buffindex >= LevelStartRules::Count) return;
  UIBase::ShowUI();
  IsBuyFlag = false;
  TopUpOpen = false;
  BuyIndex = Buffindex;
  ShowAnima(PopGroup, true);
  size_t i = size_t(Buffindex);
  ExpandMethod::SetLocalText(TitleName, StrDictionary::GetDictionaryString(GameDefine::BuffNameID[i], GameDefine::BuffName[i]));
  std::vector<FormatArg> args;
  // Only the time booster's description takes a number, the seconds-add value of the current
  // level, or 0 when no level is loaded.
  if (Buffindex == int(GameDefine::BuffType::TimeAdd)) {
    const LevelData* data = LevelState::Current().CurLevelData;
    args.push_back(data ? data->AddTime : 0);
  }
  ExpandMethod::SetLocalText(InfoLebel, StrDictionary::GetDictionaryString(GameDefine::BuffDecID[i], GameDefine::BuffDec[i], args));
  if (IconFlag)
    if (UIManager* manager = UIManager::Instance()) {
      IconFlag->sprite = manager->GetSprite(GameDefine::BuffIcon[i]);
      IconFlag->SetNativeSize();
    }
  if (Coinbuylabel) Coinbuylabel->text = std::to_string(GameDefine::BuffCoinPrice);
  StartCoinNum = PrefsManager::GetCoin();
  // A roll left from an earlier visit would go on overwriting the label set below.
  CoinTimer.stopTimer();
  showCoins(StartCoinNum);
  // Set before UpdateVideoBtn, which returns early while this group is hidden. A balance equal to
  // the price already hides the offer.
  SetGroupState(VideoGroup, StartCoinNum < GameDefine::BuffCoinPrice);
  UpdateVideoBtn(Platform::IsVideoAdsReady());
  if (UILevelStart* start = UILevelStart::Get()) start->SetStartAnimaState(false);
}

void BuyBuff::CloseUI() {
  UIBase::CloseUI();
  UILevelStart* start = UILevelStart::Get();
  // The slot is refreshed only after a purchase; closing without one leaves it as it was.
  if (start && IsBuyFlag) start->UpdateBuff(BuyIndex);
  // The back key returns to the level start screen only if that screen is really up.
  if (start && start->IsShown()) {
    UIManager::curUIType = UITYPE::LevelStart;
    start->SetStartAnimaState(true);
  }
  if (UIMenu* menu = UIMenu::Get()) menu->UpdateCoin();
}

void BuyBuff::showCoins(int coins) {
  if (CoinLabel) CoinLabel->text = std::to_string(coins);
}

// The roll of the coin label from what it shows to the balance, over a second.
void BuyBuff::rollCoins() { StartCoinRoll(StartCoinNum, PrefsManager::GetCoin(), 1); }

void BuyBuff::afterCoinsChanged() {
  // The roll starts before the offer is judged, and both read the balance at this moment, not at
  // the time of the reward.
  rollCoins();
  if (PrefsManager::GetCoin() >= GameDefine::BuffCoinPrice) SetGroupState(VideoGroup, false);
}

void BuyBuff::UpdateVideoBtn(bool ready) {
  if (!FullyShown(CurGroup) || !FullyShown(VideoGroup)) return;
  RewardVideo::ShowButtons(FreeVideoGroup, FreeVideoNoGroup, ready);
  // ShowButtons may make the free button live again, so a video becoming ready during the top-up
  // must not undo the lock.
  if (ready && TopUpOpen && FreeVideoGroup) FreeVideoGroup->interactable = false;
}

void BuyBuff::OnClickCoinBuyBtn() {
  // IsBuyFlag goes into the decision so that a second tap after the purchase can be ignored.
  switch (LevelStartRules::OnBuy(IsBuyFlag, PrefsManager::GetCoin())) {
    case LevelStartRules::Purchase::Ignore:
      return;
    case LevelStartRules::Purchase::Buy:
      ButtonSound();
      PrefsManager::AddCoin(-GameDefine::BuffCoinPrice);
      // Must be set before CloseUI, which reads it to decide whether the slot is refreshed.
      IsBuyFlag = true;
      PrefsManager::SetBuffNum(BuyIndex, 1);
      FlurryManager::CoinBuyBuff(BuyIndex);
      CloseUI();
      return;
    case LevelStartRules::Purchase::TopUp:
      ButtonSound();
      break;
  }
  UITool* tool = UITool::Get();
  if (!tool) return Log::Warning("BuyBuff: no coin top-up dialog");
  TopUpOpen = true;
  // Locks the free video under the dialog, so that two coin offers cannot run together.
  if (FreeVideoGroup) FreeVideoGroup->interactable = false;
  // Copied so that the dialog's callbacks report the booster it was opened for, even if BuyIndex
  // has changed since.
  int index = BuyIndex;
  tool->ShowUI(
      GameDefine::ToolType::VideoAddCoin, GameDefine::BuffCoinPrice,
      [index] { FlurryManager::VideoBtnClick(VideoName(index)); },
      [this, index] {
        FlurryManager::VideoBtnFinish(VideoName(index));
        Tools::StartDelayShow(this, 0.5f, [this] { afterCoinsChanged(); });
      },
      [this] {
        TopUpOpen = false;
        // Only the variant on display blocks raycasts, so the free button comes back to life if it
        // is the one shown and stays off if the greyed one is.
        if (FreeVideoGroup) FreeVideoGroup->interactable = FreeVideoGroup->blocksRaycasts;
        // Takes the back key back from the dialog, unless this pop-up has been closed meanwhile.
        if (IsShown()) UIManager::curUIType = UITYPE::buffBuy;
      });
}

void BuyBuff::OnClickVideoCoinBtn() {
  // Refused after a purchase, during the top-up, or when the video has gone since the button was
  // drawn.
  if (IsBuyFlag || TopUpOpen || !Platform::IsVideoAdsReady()) return;
  waitingVideo_ = true;
  RewardVideo::Play(VideoName(BuyIndex), [this](bool finished) { VideoFinish(finished); });
}

void BuyBuff::VideoFinish(bool finished) {
  if (!waitingVideo_) return;  // one answer per video: a repeated one pays nothing
  waitingVideo_ = false;
  if (finished) {
    // Paid at once so that closing the pop-up in the next half second loses nothing; the
    // label and the coins follow after the video has gone.
    PrefsManager::AddCoin(GameDefine::VideoCoinRewardNum);
    // StartCoinNum still holds the old amount here: with 40 coins and a reward of 50, the label
    // rolls from 40 to 90.
    Tools::StartDelayShow(this, 0.5f, [this] {
      afterCoinsChanged();
      if (UIFXManager* fx = UIFXManager::Instance(); fx && FreeVideoBtn && CoinTra)
        fx->PlayCoinCollectNew(&FreeVideoBtn->transform(), CoinTra->position(), 16, 130);
    });
    FlurryManager::VideoBtnFinish(VideoName(BuyIndex));
  }
  RewardVideo::Answered(finished);
}

void BuyBuff::OnClickCloseBtn() {
  // The dialog's callbacks still work on this pop-up, so it stays open until they have cleared the
  // flag.
  if (TopUpOpen) return;
  ButtonSound();
  CloseUI();
}

