/*
 * Presents a won reward and pays it out once. The short ShowUI overloads pass their reward list to
 * the main one, where the type picks the path: mission and free-coin rewards arrive in a gift box
 * that opens after a delay, while the others show their cells at once. Collecting pays the list
 * singly, or at DoubleRate after a completed video, and then CloseUI cleans up and may call
 * CloseCallBack. IsCollect guards the payment, and the back key stays off from ShowUI to CloseUI.
 */
#include "game/meta/UIReward.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/RawImage.h"
#include "game/data/FreeCoinsRewardData.h"
#include "game/data/MissionProgressData.h"
#include "game/data/MonthRewardData.h"
#include "game/data/SpinRewardData.h"
#include "game/field/AnimationTool.h"
#include "game/platform/AudioManager.h"
#include "game/platform/FlurryManager.h"
#include "game/platform/Platform.h"
#include "game/platform/QualityManager.h"
#include "game/platform/Tools.h"
#include "game/meta/RewardRules.h"
#include "game/meta/UIMission.h"
#include "game/meta/UIRewardLayout.h"
#include "game/meta/UIrewardItem.h"
#include "game/screens/framework/RewardVideo.h"
#include "game/screens/framework/ScreenBinder.h"
#include "game/screens/framework/UIFakeShow.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/framework/UIParticleFx.h"
#include "game/screens/level/UIFXManager.h"
#include "game/screens/menu/UIMenu.h"

namespace {

// Set in Awake and cleared in OnDestroy, so Get gives null outside that span.
UIReward* g_reward = nullptr;

void BackKey(bool enabled) {
  if (UIManager* manager = UIManager::Instance()) manager->SetBackListnerEnable(enabled);
}

}  // namespace

UIReward* UIReward::Get() { return g_reward; }

UIReward* UIReward::Create(GameObject* root) {
  GameObject* o = UIRewardLayout().Build(root);
  // The box and cell components are added before UIReward, so that bind finds them in place.
  if (GameObject* image = ui::FindChildObject(*o, "BoxImage")) image->AddComponent<UIFakeShow>();
  for (int i = 0; i < 5; ++i)
    if (GameObject* cell = ui::FindChildObject(*o, "RewardGroup/Cell" + std::to_string(i))) cell->AddComponent<UIrewardItem>();
  return o->AddComponent<UIReward>();
}

void UIReward::Awake() {
  VideoScreen::Awake();
  g_reward = this;
  bind(gameObject());
}

void UIReward::OnDestroy() {
  // Clears the pointer only if it still refers to this screen, since a newer one may have taken it
  // over.
  if (g_reward == this) g_reward = nullptr;
  VideoScreen::OnDestroy();
}

void UIReward::bind(GameObject& root) {
  ScreenBinder screen(root);
  OpenBoxBtnGroup = screen.Group("OpenBoxBtnGroup");
  DoubleVideoGroup = screen.Group("OpenBoxBtnGroup/Double/DoubleVideoGroup");
  DoubleVideoNoGroup = screen.Group("OpenBoxBtnGroup/Double/DoubleVideoNoGroup");
  CollectBtn = screen.Button("OpenBoxBtnGroup/CollectBtn", [this] { OnClickCollectBtn(); });
  DoubleCollectBtn = screen.Button("OpenBoxBtnGroup/Double/DoubleVideoGroup/DoubleCollectBtn",
                            [this] { OnClickDoubleCollect(); });
  DoubleVideoNoBtn = screen.GreyedVideoButton("OpenBoxBtnGroup/Double/DoubleVideoNoGroup/DoubleVideoNoBtn");
  RewardGroup = screen.Group("RewardGroup");
  rewardList = RewardShow::FindCells(screen.Object("RewardGroup"));
  LightGroup = screen.Group("LightGroup");
  if (GameObject* image = screen.Object("BoxImage")) {
    BoxImage = image->GetComponent<ui::RawImage>();
    FakeBox = image->GetComponent<UIFakeShow>();
  }
  PenfaFx = UIParticleFx::AddTo(root, "PenfaFx", RewardShow::OpenBurst("fx_coin_fly"));
  BoxIdelFx = UIParticleFx::AddTo(root, "BoxIdelFx", RewardShow::IdleSparkle({"fx_sparkle"}));
}

// Without an effects manager the answer is (0, 177, 0), the same spot where the gift box comes to
// rest, so the box then simply grows in place.
glm::vec3 UIReward::uiPosOf(glm::vec3 world) const {
  UIFXManager* fx = UIFXManager::Instance();
  return fx ? glm::vec3(fx->GetUIPosByUICamera(world), 0) : glm::vec3(0, 177, 0);
}

// Showing.

void UIReward::ShowUI(MissionProgressData& data, glm::vec3 startpos) { ShowUI(MissionBox, data.GetRewardList(), startpos); }
void UIReward::ShowUI(FreeCoinsRewardData& data, glm::vec3 startpos) { ShowUI(FreeCoins, data.GetRewardList(), startpos); }
// A spin prize needs no start position because its row grows in the centre. SpinTimes is kept for
// the check at the end of CloseUI.
void UIReward::ShowUI(SpinRewardData& data, int SpinTimes) { ShowUI(SpinPrize, data.GetRewardList(), {0, 0, 0}, SpinTimes); }
void UIReward::ShowUI(MonthRewardData& data, glm::vec3 startpos) { ShowUI(MonthBox, data.GetRewardList(), startpos); }

void UIReward::ShowUI(int type, const RewardArray& list, glm::vec3 startpos, int SpinTimes,
                      std::function<void()> onClosed) {
  gameObject().SetActive(true);
  InitInfo();
  // Has to come before UpdateVideoBtn, which does nothing while this group's alpha is 0.
  SetGroupState(CurGroup, true);
  // The last sibling is drawn on top, so the reward covers the screens beside it.
  transform().SetAsLastSibling();
  IsCollect = false;
  RewardType = type;
  DoubleRate = 2;
  CurRewardList = list;
  // Cleared on each showing, so a caller that wants this callback must set it after ShowUI.
  CoinCallBack = nullptr;
  CloseCallBack = std::move(onClosed);
  spintimes = SpinTimes;
  // From here on only CloseUI turns the back key on again, so the screen has to be left through
  // it.
  BackKey(false);
  // Ends a sparkle still running from an earlier showing before the cells are filled again.
  StopAllCoroutines();
  if (type == MissionBox || type == FreeCoins) {
    SetGroupState(LightGroup, false);
    InitShowBox(type == MissionBox ? "Prefabs/Other/MissionBox" : "Prefabs/Other/StarBox");
    if (BoxImage) BoxImage->color = GameDefine::UIShowColor;
    SetFxState(BoxIdelFx, true);
    SetGroupState(OpenBoxBtnGroup, false);
    SetGroupState(RewardGroup, false);
    if (BoxImage) {
      Transform& box = BoxImage->transform();
      // Old tweens are stopped first, or they would go on moving the box after its start position
      // is set.
      Tweens::Kill(&box);
      box.SetLocalPosition(uiPosOf(startpos));
      box.SetLocalScale(0.01f);
      if (type == MissionBox) {
        Tweens::Scale(box, 1.f, 0.5f).SetEase(Ease::OutBack);
        Tweens::LocalMove(box, {0, 177, 0}, 0.5f);
      } else {
        Tweens::Scale(box, 1.f, 0.3f).SetEase(Ease::OutBack);
        RewardShow::Jump(box, {0, 177, 0}, 150, 0.3f);
      }
    }
    // The second counts from the start of the flight. A mission box lands after 0.5 s and rests
    // for 0.5 s, while a free-coin box lands after 0.3 s and rests for 0.7 s.
    Tools::StartDelayShow(this, 1.f, [this] { ShowOpenBox(); });
    return;
  }
  // The remaining types have no box, so an image left from an earlier showing is hidden.
  if (BoxImage) BoxImage->color = GameDefine::UIHideColor;
  UpdateVideoBtn(Platform::IsVideoAdsReady());
  SetGroupState(OpenBoxBtnGroup, false);
  ShowAlphaAnima(OpenBoxBtnGroup, true);
  RewardShow::Fill(rewardList, CurRewardList, true);
  // The buttons are already fading in at this point, so the reward can be collected even without a
  // row to animate.
  if (!RewardGroup) return;
  Transform& row = RewardGroup->transform();
  Tweens::Kill(&row);
  if (type == SpinPrize) {
    row.SetLocalPosition({0, 0, 0});
    row.SetLocalScale(0.01f);
    Tweens::Scale(row, 1.f, 0.3f).SetEase(Ease::OutBack);
    SetGroupState(RewardGroup, true);
    SetGroupState(LightGroup, true);
    if (QualityManager::WillShowFx())
      if (UIFXManager* fx = UIFXManager::Instance()) fx->ShowSpinFx();
    return;
  }
  SetGroupState(RewardGroup, true);
  SetGroupState(LightGroup, false);
  // The row starts 166 below the converted point. With the fallback position that is 177 - 166 =
  // 11 above the centre, from where it moves to the centre as it grows.
  row.SetLocalPosition(uiPosOf(startpos) + glm::vec3(0, -166, 0));
  row.SetLocalScale(0.01f);
  Tweens::LocalMove(row, {0, 0, 0}, 0.5f);
  Tweens::Scale(row, 1.f, 0.5f);
  if (QualityManager::WillShowFx()) StartCoroutine(RewardShow::Sparkle(RewardGroup, rewardList));
}

void UIReward::InitShowBox(const char* path) {
  // This screen owns one box at a time, so the previous one is destroyed before its pointer is
  // replaced.
  if (GiftBox) GameObject::Destroy(GiftBox);
  GiftBox = RewardShow::ShowBox(FakeBox, path);
  GiftAnima = GiftBox ? GiftBox->GetComponent<AnimationTool>() : nullptr;
  if (GiftAnima) GiftAnima->PlayAnimator("OpenBox", 0, nullptr, nullptr);
}

// Two things run side by side: the end of the animation hides the box, and a 0.4 s delay brings up
// the result without waiting for it. With no animation the box is hidden straight away.
void UIReward::ShowOpenBox() {
  if (GiftAnima) GiftAnima->PlayAnimator("OpenBox", 1, nullptr, [this] { ShowOpenBoxFinish(); });
  else ShowOpenBoxFinish();
  if (auto* audio = AudioManager::Instance()) audio->PlayProgerssBoxSound();
  Tools::StartDelayShow(this, 0.4f, [this] { ShowResult(); });
}

void UIReward::ShowOpenBoxFinish() {
  if (BoxImage) BoxImage->color = GameDefine::UIHideColor;
  SetFxState(BoxIdelFx, false);
}

void UIReward::ShowResult() {
  SetFxState(PenfaFx, true);
  // The ad state is read again because it may have changed while the box was arriving.
  UpdateVideoBtn(Platform::IsVideoAdsReady());
  ShowAlphaAnima(OpenBoxBtnGroup, true);
  RewardShow::Fill(rewardList, CurRewardList, true);
  if (RewardGroup) RewardShow::Entrance(RewardGroup->transform());
  SetGroupState(RewardGroup, true);
  if (QualityManager::WillShowFx()) StartCoroutine(RewardShow::Sparkle(RewardGroup, rewardList));
}

void UIReward::UpdateVideoBtn(bool ready) {
  // Changes in ad state are ignored while the screen is hidden; both ways of showing the reward
  // ask for the state themselves.
  if (!CurGroup || CurGroup->alpha == 0) return;
  RewardVideo::ShowButtons(DoubleVideoGroup, DoubleVideoNoGroup, ready);
}

// Buttons.

void UIReward::paid(int rate) {
  // Pays the whole list times the rate, so 50 coins at rate 2 become 100.
  RewardRules::Pay(CurRewardList, rate);
  // Slot 4 holds the coins. With none in the list the menu counter, the mission screen and
  // CoinCallBack have nothing to react to.
  if (CurRewardList[4] <= 0) return;
  if (UIMenu* menu = UIMenu::Get()) menu->UpdateCoin();
  if (RewardType == MissionBox)
    if (UIMission* missions = UIMission::Get()) missions->CointTimerFinish();
  if (CoinCallBack) CoinCallBack();
}

void UIReward::OnClickCollectBtn() {
  if (IsCollect) return;
  // Set before paying, so another tap while the screen closes cannot pay a second time.
  IsCollect = true;
  ButtonSound();
  paid(1);
  CloseUI();
}

void UIReward::OnClickDoubleCollect() {
  // IsCollect is left alone here, so a player who abandons the video can still collect the single
  // reward.
  if (IsCollect || !Platform::IsVideoAdsReady()) return;
  RewardVideo::Play(RewardRules::DoubleVideoName(RewardType), [this](bool completed) { DoubleVideoFinish(completed); });
}

void UIReward::DoubleVideoFinish(bool completed) {
  // Tested again because the reward may have been collected between the tap and the video's
  // answer.
  if (completed && !IsCollect) {
    IsCollect = true;
    paid(DoubleRate);
    RewardShow::ShowDoubled(rewardList, DoubleRate);
    FlurryManager::VideoBtnFinish(RewardRules::DoubleVideoName(RewardType));
    CloseUI();
  }
  // Reported for both outcomes, after any payment and close.
  RewardVideo::Answered(completed);
}

void UIReward::CloseUI() {
  SetGroupState(RewardGroup, false);
  UIBase::CloseUI();
  BackKey(true);
  RewardShow::DisableAll(rewardList);
  if (GiftBox) GameObject::Destroy(GiftBox);
  GiftBox = nullptr;
  GiftAnima = nullptr;
  if (FakeBox) FakeBox->DisableFake();
  SetFxState(PenfaFx, false);
  SetFxState(BoxIdelFx, false);
  if (UIFXManager* fx = UIFXManager::Instance()) fx->HideSpinFx();
  if (RewardType == MissionBox)
    if (UIMission* missions = UIMission::Get()) missions->UpdateTarget();
  // The callback is moved out and the member cleared before the call, so the callback can open
  // this screen again with a new one that is not wiped afterwards.
  std::function<void()> closed = std::move(CloseCallBack);
  CloseCallBack = nullptr;
  // For a spin prize the callback runs only from a spintimes of 2 up: 1 skips it, 2 calls it.
  // Other types call it whenever it is set.
  if (closed && !(RewardType == SpinPrize && spintimes < 2)) closed();
}
