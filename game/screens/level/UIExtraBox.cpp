/*
 * Runs the gift box pop-up from a shut box to a paid reward. ShowUI resets the state and brings up
 * the 3D box; a finished video leads through OpenBoxFinish to ShowResult, which draws a reward at
 * random and fills the slots; the claim pays it and closes. IsOpenBox and IsClaimed gate the
 * buttons, so the box opens once and pays once per showing. CurRewardList carries the amounts from
 * the draw to the payment in a fixed slot order.
 */
#include "game/screens/framework/RewardVideo.h"
#include "game/screens/framework/ScreenBinder.h"
#include "game/screens/level/UIExtraBox.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/GameDefine.h"
#include "game/meta/MissionManager.h"
#include "game/data/DataManager.h"
#include "game/data/ExtraRewardData.h"
#include "game/field/AnimationTool.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/AudioManager.h"
#include "game/platform/FlurryManager.h"
#include "game/platform/Platform.h"
#include "game/platform/Tools.h"
#include "game/screens/framework/UIFakeShow.h"
#include "game/screens/framework/UIParticleFx.h"
#include "game/screens/level/UIExtraBoxLayout.h"
#include "game/screens/level/UIFXManager.h"
#include "game/screens/level/UIResult.h"

namespace {

// One name for playing the video and for both analytics events, so that they refer to the same
// place.
constexpr const char* kVideoPlace = "ExtraBox";

}  // namespace

UIExtraBox* UIExtraBox::Get() { return dynamic_cast<UIExtraBox*>(UIBase::ScreenOf(UITYPE::EXTRABOX)); }

UIExtraBox* UIExtraBox::Create(GameObject* root) {
  GameObject* o = UIExtraBoxLayout().Build(root);
  // The effect is added before the screen component because bind looks it up.
  if (GameObject* host = ui::FindChildObject(*o, "PopGroup/BoxIdleFx")) {
    auto* fx = host->AddComponent<UIParticleFx>();
    fx->settings = {.sprites = {"fx_sparkle", "star_small"}, .burst = 6, .rate = 8, .loop = true,
                    .lifetime = {0.8f, 1.4f}, .speed = {20, 60}, .area = {360, 300}, .gravity = {0, 30},
                    .size = {18, 36}, .twinkle = true};
  }
  return o->AddComponent<UIExtraBox>();
}

void UIExtraBox::Awake() {
  VideoScreen::Awake();
  bind(gameObject());
}

void UIExtraBox::bind(GameObject& root) {
  ScreenBinder pop(root, "PopGroup/");
  PopGroup = ui::FindChild<ui::CanvasGroup>(root, "PopGroup");
  OpenBoxBtnGroup = pop.Group("OpenBoxBtnGroup");
  OpenBoxVideoGroup = pop.Group("OpenBoxBtnGroup/OpenBoxVideoGroup");
  VideoNoGroup = pop.Group("OpenBoxBtnGroup/VideoNoGroup");
  NoThankGroup = pop.Group("NoThankGroup");
  ClaimGroup = pop.Group("ClaimGroup");
  RewardGroup = pop.Group("RewardGroup");
  OpenCollectBtn = pop.Button("OpenBoxBtnGroup/OpenBoxVideoGroup/OpenCollectBtn", [this] { OnClickOpenBox(); });
  VideoNoBtn = pop.GreyedVideoButton("OpenBoxBtnGroup/VideoNoGroup/VideoNoBtn");
  ClaimBtn = pop.Button("ClaimGroup/ClaimBtn", [this] { OnClickClaimBtn(); });
  NoThankBtn = pop.Button("NoThankGroup/NoThankBtn", [this] { OnClickNoThank(); });
  // Slots are found by name, Reward0 to Reward4, so the layout must hold as many as rewardList.
  for (int i = 0; i < int(rewardList.size()); ++i) {
    std::string slot = "PopGroup/RewardGroup/Reward" + std::to_string(i);
    rewardList[i].group = ui::FindChild<ui::CanvasGroup>(root, slot);
    rewardList[i].num = ui::FindChild<ui::Text>(root, slot + "/Num");
    rewardList[i].glow = ui::FindChild<ui::Image>(root, slot + "/Glow");
  }
  if (GameObject* image = pop.Object("BoxImage")) {
    BoxImage = image->GetComponent<ui::RawImage>();
    FakeBox = image->AddComponent<UIFakeShow>();
  }
  BoxIdleFx = pop.Find<UIParticleFx>("BoxIdleFx");
}

// Showing.

void UIExtraBox::ShowUI(bool ShowNext) {
  UIBase::ShowUI();
  IsOpenBox = false;
  IsClaimed = false;
  IsShowNext = ShowNext;
  CurRewardList = {};
  GiftBox = FakeBox ? FakeBox->ShowModel(kBoxModel, kBoxSize, kBoxSize) : nullptr;
  GiftAnima = GiftBox ? GiftBox->GetComponentInChildren<AnimationTool>() : nullptr;
  if (GiftAnima) GiftAnima->PlayAnima("Idle", true, nullptr);
  ShowAnima(PopGroup, true);
  SetGroupState(OpenBoxBtnGroup, true);
  // An earlier opening left the picture in the hidden colour.
  if (BoxImage) BoxImage->color = GameDefine::UIShowColor;
  SetFxState(BoxIdleFx, true);
  SetGroupState(NoThankGroup, true);
  SetGroupState(RewardGroup, false);
  SetGroupState(ClaimGroup, false);
  // Must come before UpdateVideoBtn, which would otherwise not report the button for this showing.
  isVideoShow = false;
  UpdateVideoBtn(Platform::IsVideoAdsReady());
}

// The buttons follow each call, but the analytics event is sent once per showing: ready, not ready
// and ready again sends one.
void UIExtraBox::UpdateVideoBtn(bool isready) {
  if (!IsShown()) return;
  RewardVideo::ShowButtons(OpenBoxVideoGroup, VideoNoGroup, isready);
  if (isready && !isVideoShow) {
    isVideoShow = true;
    FlurryManager::VideoBtnShow(kVideoPlace);
  }
}

// Opening.

void UIExtraBox::OnClickOpenBox() {
  // Readiness is asked again at the tap, as it may have changed since the button was drawn.
  if (IsOpenBox || !Platform::IsVideoAdsReady()) return;
  RewardVideo::Play(kVideoPlace, [this](bool finished) { OpenBoxFinish(finished); });
}

// The answer comes after the video, when the box may already be open or the pop-up closed, hence
// the three tests. IsOpenBox is set first and also turns off the "No thanks" handler.
void UIExtraBox::OpenBoxFinish(bool finished) {
  if (finished && !IsOpenBox && IsShown()) {
    IsOpenBox = true;
    SetGroupState(OpenBoxBtnGroup, false);
    SetGroupState(NoThankGroup, false);
    auto hideBox = [this] {
      if (BoxImage) BoxImage->color = GameDefine::UIHideColor;
    };
    if (GiftAnima) {
      GiftAnima->PlayAnimaMidAndFinish("OpenBox", [] {
        if (auto* audio = AudioManager::Instance()) audio->PlayExtraBoxSound();
      }, hideBox);
    }
    // The reward follows after a fixed 1 s, not at the end of the animation, so it appears even
    // without a GiftAnima. ShowResult hides the box itself for that case.
    Tools::StartDelayShow(this, 1.0f, [this] { ShowResult(); });
    if (MissionManager* missions = MissionManager::Instance())
      missions->UpdateMissionAndSave(GameDefine::MissionType::ExtraBox, -1, 1, false);
    FlurryManager::VideoBtnFinish(kVideoPlace);
  }
  // Reached for each outcome, also when the box stays shut.
  RewardVideo::Answered(finished);
}

void UIExtraBox::ShowResult() {
  if (UIFXManager* fx = UIFXManager::Instance()) fx->ShowExtraBoxFx();
  if (BoxImage) BoxImage->color = GameDefine::UIHideColor;
  // A missing or empty table leaves the zeros set by ShowUI: the slots are then all hidden and the
  // claim adds nothing.
  auto* rewards = DataManager::GetExtraRewardDataList();
  if (rewards && !rewards->empty()) CurRewardList = (*rewards)[size_t(Random::Range(0, int(rewards->size())))].GetRewardList();
  for (int i = 0; i < int(rewardList.size()); ++i) showSlot(rewardList[i], CurRewardList[i]);
  if (RewardGroup) {
    // While it grows, the row also hops: y starts at -100, is 150 at k = 0.5, peaks near 153 just
    // after that and lands on 0 at k = 1.
    Transform& t = RewardGroup->transform();
    Tweens::Kill(&t);
    t.SetLocalPosition({0, -100, 0});
    t.SetLocalScale(0.01f);
    Tweens::Scale(t, 1.0f, 0.3f).SetEase(Ease::OutQuad);
    // One jump of 200 up to the row's place, in 0.3 s.
    Tweens::Float(0, 1, 0.3f, [&t](float k) { t.SetLocalPosition({0, -100 * (1 - k) + 200 * 4 * k * (1 - k), 0}); })
        .SetEase(Ease::Linear);
  }
  SetGroupState(RewardGroup, true);
  ShowAlphaAnima(ClaimGroup, true);
  SetFxState(BoxIdleFx, false);
  if (UIFXManager::EffectsOn()) {
    // An older loop is stopped first, so that two do not flash the same slots; CloseUI uses the
    // new handle to stop this one.
    if (glow_) StopCoroutine(glow_);
    glow_ = StartCoroutine(glowLoop());
  }
}

// hasGlow is written before the early return, so an empty slot also loses the flag of an earlier
// reward.
void UIExtraBox::showSlot(RewardItem& slot, int value) {
  slot.hasGlow = value > 0 && UIFXManager::EffectsOn();
  // An empty slot leaves the row, which centres what is left.
  if (slot.group) slot.group->gameObject().SetActive(value > 0);
  SetGroupState(slot.group, value > 0);
  if (value <= 0) return;
  if (slot.num) slot.num->text = "+ " + std::to_string(value);
  if (slot.glow) slot.glow->color = {1, 1, 1, 0};
}

// Waits out the row's 0.3 s entrance, then flashes the filled slots in turn: the sine takes alpha
// from 0 to 1 and back within 0.25 s. Three filled slots make a round of 0.75 s plus the 1 s
// pause. The loop ends once the row's alpha is not 1 or no slot can glow.
Routine UIExtraBox::glowLoop() {
  co_await WaitForSeconds(0.3f);
  while (RewardGroup && RewardGroup->alpha == 1) {
    bool any = false;
    for (RewardItem& slot : rewardList) {
      if (!slot.hasGlow || !slot.glow) continue;
      any = true;
      ui::Image* glow = slot.glow;
      Tweens::Float(0, 1, 0.25f, [glow](float k) { glow->color = {1, 1, 1, std::sin(k * 3.14159f)}; });
      co_await WaitForSeconds(0.25f);
    }
    if (!any) break;
    co_await WaitForSeconds(1.0f);
  }
}

// The alpha test keeps this false until the claim button has faded in fully.
bool UIExtraBox::IsRewardShown() const { return IsShown() && IsOpenBox && ClaimGroup && ClaimGroup->alpha == 1; }

// Leaving.

void UIExtraBox::OnClickClaimBtn() {
  if (!IsOpenBox || IsClaimed) return;
  // Set before paying, so a second tap pays nothing. The indexes below follow the slot order of
  // rewardList and the icons in the layout; change them together.
  IsClaimed = true;
  ButtonSound();
  PrefsManager::AddShakeNum(CurRewardList[0]);
  PrefsManager::AddTimeFreezeNum(CurRewardList[1]);
  PrefsManager::AddTipsNum(CurRewardList[2]);
  PrefsManager::AddTakeBackNum(CurRewardList[3]);
  PrefsManager::AddCoin(CurRewardList[4]);
  if (UIFXManager* fx = UIFXManager::Instance(); fx && CurRewardList[4] > 0) fx->ShowCoinFx();
  CloseUI();
}

void UIExtraBox::OnClickNoThank() {
  if (IsOpenBox) return;
  ButtonSound();
  CloseUI();
}

void UIExtraBox::CloseUI() {
  // Read before the base class closes the screen, so that closing a pop-up already shut does not
  // bring up the result screen again.
  bool wasShown = IsShown();
  UIBase::CloseUI();
  if (glow_) StopCoroutine(glow_);
  glow_ = {};
  if (FakeBox) FakeBox->DisableFake();
  GiftBox = nullptr;
  GiftAnima = nullptr;
  if (UIFXManager* fx = UIFXManager::Instance()) fx->HideExtraBoxFx();
  for (RewardItem& slot : rewardList) SetGroupState(slot.group, false);
  SetFxState(BoxIdleFx, false);
  if (wasShown && IsShowNext)
    if (UIResult* result = UIResult::Get()) result->ShowUI(true, false);
}
