/*
 * Runs the star box screen: it moves the level's stars into the box's bar and, when the bar is
 * full, opens the box and offers a random prize, once or twice over for a video. Control passes
 * from ShowUI through ShowCallBack, ShowProgress and countUp to ProgerssFinish, which goes on to
 * the leaving step or first to ShowResult and the collect buttons. BoxSize and the two progress
 * values are set in ShowUI and steer the later steps. IsCollect lets one payment through per
 * showing, and IsClickBack one press of Home or Next.
 */
#include "game/meta/UIStarReward.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/LevelState.h"
#include "game/core/Links.h"
#include "game/data/DataManager.h"
#include "game/field/AnimationTool.h"
#include "game/field/ItemManager.h"
#include "game/meta/MissionManager.h"
#include "game/meta/RewardRules.h"
#include "game/meta/UIChallenge.h"
#include "game/meta/UIStarRewardLayout.h"
#include "game/meta/UIrewardItem.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/AudioManager.h"
#include "game/platform/FlurryManager.h"
#include "game/platform/GameSettingManager.h"
#include "game/platform/Platform.h"
#include "game/platform/QualityManager.h"
#include "game/platform/Tools.h"
#include "game/screens/framework/AdvertBreak.h"
#include "game/screens/framework/RewardVideo.h"
#include "game/screens/framework/ScreenBinder.h"
#include "game/screens/framework/UIFakeShow.h"
#include "game/screens/framework/UIParticleFx.h"
#include "game/screens/level/UIGamePlay.h"
#include "game/screens/level/UILevelStart.h"

namespace {

using Mode = GameDefine::GameMode;

// Any mode other than Normal counts as a challenge here.
bool Challenge() { return LevelState::Current().CurGameMode != Mode::Normal; }

}  // namespace

UIStarReward* UIStarReward::Get() { return dynamic_cast<UIStarReward*>(UIBase::ScreenOf(UITYPE::STAR)); }

UIStarReward* UIStarReward::Create(GameObject* root) {
  GameObject* o = UIStarRewardLayout().Build(root);
  // The box picture and the cells get their components before UIStarReward is added, because its
  // bind looks for them.
  if (GameObject* image = ui::FindChildObject(*o, "PopGroup/BoxImage")) image->AddComponent<UIFakeShow>();
  for (int i = 0; i < 5; ++i)
    if (GameObject* cell = ui::FindChildObject(*o, "PopGroup/RewardGroup/Cell" + std::to_string(i)))
      cell->AddComponent<UIrewardItem>();
  return o->AddComponent<UIStarReward>();
}

void UIStarReward::Awake() {
  VideoScreen::Awake();
  bind(gameObject());
}

void UIStarReward::bind(GameObject& root) {
  ScreenBinder pop(root, "PopGroup/");
  // Looked up from the root, since the binder's prefix would search for it inside itself.
  PopGroup = ui::FindChild<ui::CanvasGroup>(root, "PopGroup");
  StarGroup = pop.Group("StarGroup");
  StarSlider = pop.Bar("StarGroup/StarSlider");
  StarLabel = pop.Text("StarGroup/StarLabel");
  BtnGroup = pop.Group("BtnGroup");
  HomeBtn = pop.Button("BtnGroup/HomeBtn", [this] { OnClickHomeBtn(); });
  NextBtn = pop.Button("BtnGroup/NextBtn", [this] { OnClickNextBtn(); });
  OpenBoxBtnGroup = pop.Group("OpenBoxBtnGroup");
  CollectGroup = pop.Group("OpenBoxBtnGroup/CollectGroup");
  const std::string collect = "OpenBoxBtnGroup/CollectGroup/";
  DoubleVideoGroup = pop.Group(collect + "Double/DoubleVideoGroup");
  DoubleVideoNoGroup = pop.Group(collect + "Double/DoubleVideoNoGroup");
  CollectBtn = pop.Button(collect + "CollectBtn", [this] { OnClickCollectBtn(); });
  DoubleCollectBtn = pop.Button(collect + "Double/DoubleVideoGroup/DoubleCollectBtn", [this] { OnClickDoubleCollect(); });
  DoubleVideoNoBtn = pop.GreyedVideoButton(collect + "Double/DoubleVideoNoGroup/DoubleVideoNoBtn");
  RewardGroup = pop.Group("RewardGroup");
  rewardList = RewardShow::FindCells(pop.Object("RewardGroup"));
  if (GameObject* image = pop.Object("BoxImage")) {
    BoxImage = image->GetComponent<ui::RawImage>();
    FakeBox = image->GetComponent<UIFakeShow>();
  }
  PenfaFx = UIParticleFx::AddTo(root, "PopGroup/PenfaFx", RewardShow::OpenBurst("fx_star_fly"));
  BoxIdelFx = UIParticleFx::AddTo(root, "PopGroup/BoxIdelFx", RewardShow::IdleSparkle({"fx_sparkle", "star_small"}));
}

// Showing.

void UIStarReward::ShowUI() {
  UIBase::ShowUI();
  // A count-up still running from an earlier showing would go on moving the bar and reach
  // ProgerssFinish a second time.
  StopAllCoroutines();
  // ShowCallBack reads the progress values and BoxSize, which are set at the end of this method,
  // so it must not run before then.
  ShowAnima(PopGroup, true, [this] { ShowCallBack(); });
  InitShowBox();
  SetGroupState(StarGroup, true);
  SetGroupState(BtnGroup, false);
  SetGroupState(RewardGroup, false);
  SetGroupState(OpenBoxBtnGroup, false);
  if (BoxImage) BoxImage->color = GameDefine::UIShowColor;
  SetFxState(BoxIdelFx, true);
  IsCollect = false;
  IsClickBack = false;
  // Starting at true keeps UpdateVideoBtn from reporting the video offer while the box is still
  // closed. ShowResult sets it to false when the offer really appears.
  isVideoShow = true;
  UpdateVideoBtn(Platform::IsVideoAdsReady());

  UIGamePlay* hud = UIGamePlay::Get();
  BoxSize = PrefsManager::GetBoxStarNum();
  // The bank takes the stars already saved, the stars of this level (0 without a HUD) and the box
  // size. It returns where the bar starts, where it ends and what to keep.
  RewardRules::StarBank bank = RewardRules::Bank(PrefsManager::GetStar(), hud ? hud->GetCurStar() : 0, BoxSize);
  curProgressValue = bank.from;
  TarProgressValue = bank.to;
  showBar(float(curProgressValue));
  // Saved before the bar moves; the count-up that follows changes only the display.
  PrefsManager::SetStar(bank.stored);
}

void UIStarReward::showBar(float stars) {
  // A box size of 0 or less shows a full bar instead of dividing by zero. The label drops the
  // fraction: 12.7 stars of 20 read "12/20" while the bar stands at 0.635.
  if (StarSlider) StarSlider->SetValueWithoutNotify(BoxSize > 0 ? stars / float(BoxSize) : 1.f);
  if (StarLabel) StarLabel->text = std::to_string(int(stars)) + "/" + std::to_string(BoxSize);
}

void UIStarReward::InitShowBox() {
  // Removes the box of an earlier showing. If no new one can be made, GiftAnima stays null and the
  // later steps go on without the animation.
  if (GiftBox) GameObject::Destroy(GiftBox);
  GiftBox = RewardShow::ShowBox(FakeBox, "Prefabs/Other/StarBox");
  GiftAnima = GiftBox ? GiftBox->GetComponent<AnimationTool>() : nullptr;
  if (GiftAnima) GiftAnima->PlayAnimator("OpenBox", 0, [this] { IdleFinish(); }, nullptr);
  IdelStartTime = Time::time;
}

void UIStarReward::IdleFinish() {
  // The limit is drawn anew at each call. The box never jumps within 2 seconds of the last jump
  // and is sure to pass after 5; at 3 seconds about one call in three does.
  if (Time::time - IdelStartTime <= Random::Range(2.f, 5.f)) return;
  IdelStartTime = Time::time;
  if (GiftAnima) GiftAnima->SetAnimatorTriggerValue("Jump");
}

void UIStarReward::ShowCallBack() {
  // The bar was full before this level's stars were added, so there is nothing to count up.
  if (curProgressValue >= BoxSize) return ProgerssFinish();
  Tools::StartDelayShow(this, 0.3f, [this] { ShowProgress(); });
}

void UIStarReward::ShowProgress() {
  showBar(float(curProgressValue));
  // The HUD gets the same duration, so its stars run down while the bar fills.
  float d = RewardRules::CountUpTime(curProgressValue, TarProgressValue);
  if (auto* audio = AudioManager::Instance()) audio->PlayScoreSound();
  if (UIGamePlay* hud = UIGamePlay::Get()) hud->StarClear(d);
  StartCoroutine(countUp(d));
}

Routine UIStarReward::countUp(float duration) {
  float elapsed = 0;
  // Elapsed time is capped at the duration, so the ratio ends at exactly 1. From 4 to 10 stars,
  // half the time shows 7. A duration of 0 skips the loop, and with it the division, and goes
  // straight to the final value.
  while (elapsed < duration) {
    co_await NextFrame();
    elapsed = std::min(elapsed + Time::deltaTime, duration);
    showBar(float(curProgressValue) + float(TarProgressValue - curProgressValue) * (elapsed / duration));
  }
  showBar(float(TarProgressValue));
  if (auto* audio = AudioManager::Instance()) audio->StopScoreSound();
  co_await WaitForSeconds(0.3f);
  ProgerssFinish();
}

void UIStarReward::ProgerssFinish() {
  // The box is not full yet, so the screen moves on after half a second without a prize.
  if (TarProgressValue < BoxSize) return ShowNextBtnGroup(0.5f);
  PrefsManager::SetStarBox();
  // Two things run side by side: the opening animation, which hides the box when it ends, and the
  // result, which appears after 0.4 seconds. Without an animation the box is hidden at once.
  if (GiftAnima) GiftAnima->PlayAnimator("OpenBox", 1, nullptr, [this] { ShowOpenBoxFinish(); });
  else ShowOpenBoxFinish();
  Tools::StartDelayShow(this, 0.4f, [this] { ShowResult(); });
  if (auto* audio = AudioManager::Instance()) audio->PlayProgerssBoxSound();
}

void UIStarReward::ShowResult() {
  SetFxState(PenfaFx, true);
  // The collect buttons wait until the star bar has faded out, while the prize cells below are
  // filled right away. Clearing isVideoShow just before the update lets the video offer be
  // reported once for this box.
  ShowAlphaAnima(StarGroup, false, [this] {
    isVideoShow = false;
    UpdateVideoBtn(Platform::IsVideoAdsReady());
    ShowAlphaAnima(OpenBoxBtnGroup, true);
    SetGroupState(CollectGroup, true);
  });
  // Reset first, so that a missing or empty table leaves five zeros and not the last box's prize.
  // Otherwise one row is picked with equal odds.
  CurRewardList = {};
  std::vector<StarRewardData>* table = DataManager::GetStarRewardDataList();
  if (table && !table->empty()) CurRewardList = (*table)[size_t(Random::Range(0, int(table->size())))].GetRewardList();
  else Log::Warning("UIStarReward: no star rewards; the box is empty");
  RewardShow::Fill(rewardList, CurRewardList, true);
  if (RewardGroup) RewardShow::Entrance(RewardGroup->transform());
  SetGroupState(RewardGroup, true);
  if (QualityManager::WillShowFx()) StartCoroutine(RewardShow::Sparkle(RewardGroup, rewardList));
}

void UIStarReward::ShowOpenBoxFinish() {
  // Only hides the picture; the box object lives on until CloseUI or the next InitShowBox destroys
  // it.
  if (BoxImage) BoxImage->color = GameDefine::UIHideColor;
  SetFxState(BoxIdelFx, false);
}

void UIStarReward::UpdateVideoBtn(bool ready) {
  // Changes in video readiness are ignored while the screen is invisible; ShowUI and ShowResult
  // ask again.
  if (!CurGroup || CurGroup->alpha == 0) return;
  RewardVideo::ShowButtons(DoubleVideoGroup, DoubleVideoNoGroup, ready);
  if (ready && !isVideoShow) {
    FlurryManager::VideoBtnShow("ProgressBox");
    isVideoShow = true;
  }
}

// A group that blocks raycasts is one whose buttons can be pressed. IsClickBack rules out the time
// after a press, when the buttons may still be up.
bool UIStarReward::IsWaitingForNext() const { return IsShown() && BtnGroup && BtnGroup->blocksRaycasts && !IsClickBack; }

bool UIStarReward::IsWaitingForCollect() const {
  // Both groups are tested because CollectGroup lies inside OpenBoxBtnGroup, and collecting
  // switches off only the outer one.
  return IsShown() && !IsCollect && CollectGroup && CollectGroup->blocksRaycasts && OpenBoxBtnGroup &&
         OpenBoxBtnGroup->blocksRaycasts;
}

// Collecting.

void UIStarReward::collected(int rate) {
  // Paying comes first because ShowNextBtnGroup with no delay may go home and close this screen
  // before it returns. Whatever follows that call must work on a closed screen as well.
  RewardRules::Pay(CurRewardList, rate);
  ShowNextBtnGroup(0);
  SetGroupState(OpenBoxBtnGroup, false);
  if (MissionManager* missions = MissionManager::Instance())
    missions->UpdateMissionAndSave(GameDefine::MissionType::StarBox, -1, 1, false);
}

void UIStarReward::OnClickCollectBtn() {
  if (IsCollect) return;
  IsCollect = true;
  ButtonSound();
  collected(1);
}

void UIStarReward::OnClickDoubleCollect() {
  // IsCollect is not set yet, so a video that is broken off leaves both collect buttons usable.
  if (IsCollect || !Platform::IsVideoAdsReady()) return;
  RewardVideo::Play("ProgressBox", [this](bool completed) { DoubleVideoFinish(completed); });
}

void UIStarReward::DoubleVideoFinish(bool completed) {
  // Tested again because the prize may have been collected before the video answered. RewardVideo
  // is told the outcome in either case.
  if (completed && !IsCollect) {
    IsCollect = true;
    collected(2);
    RewardShow::ShowDoubled(rewardList, 2);
    FlurryManager::VideoBtnFinish("ProgressBox");
  }
  RewardVideo::Answered(completed);
}

// Leaving.

void UIStarReward::ShowNextBtnGroup(float delay) {
  UIChallenge* calendar = UIChallenge::Get();
  bool dayFinished = Challenge() && calendar && calendar->CurDayChallengeIsFinsh();
  // Either the Home and Next buttons appear, or the screen goes home by itself after the delay.
  // That second way sets IsClickBack, so that a press in between is ignored.
  if (RewardRules::ShowsNextButtons(LevelState::Current().CurGameMode, dayFinished)) return ShowAlphaAnima(BtnGroup, true);
  auto back = [this] {
    IsClickBack = true;
    ShowHome();
  };
  if (delay > 0) Tools::StartDelayShow(this, delay, back);
  else back();
}

void UIStarReward::OnClickHomeBtn() {
  if (IsClickBack) return;
  IsClickBack = true;
  ButtonSound();
  // Going home has no second step, so none is passed; Next passes MidShow to clear the old level
  // and CreateLevel to build the new one.
  AdvertBreak::Leave(this, [this] { ShowHome(); }, nullptr);
}

void UIStarReward::ShowHome() {
  PrefsManager::SetCheckSaveFlag(0);
  if (ItemManager* field = ItemManager::Instance()) field->ClearItems();
  CloseUI();
  if (UIGamePlay* hud = UIGamePlay::Get()) hud->CloseUI();
  if (UIBase* menu = UIBase::ScreenOf(UITYPE::MENU)) menu->ShowUI();
  else Log::Warning("UIStarReward: no menu to go home to");
  // Opened after the menu, because the calendar belongs on top of it. Outside a challenge the menu
  // alone is shown.
  if (Challenge())
    if (UIChallenge* calendar = UIChallenge::Get()) calendar->ShowUI();
}

void UIStarReward::OnClickNextBtn() {
  if (IsClickBack) return;
  IsClickBack = true;
  ButtonSound();
  AdvertBreak::Leave(this, [this] { MidShow(); }, [this] { CreateLevel(); });
}

void UIStarReward::MidShow() {
  PrefsManager::SetCheckSaveFlag(0);
  if (ItemManager* field = ItemManager::Instance()) field->ClearItems();
  CloseUI();
  if (UIGamePlay* hud = UIGamePlay::Get()) hud->ShowUI();
}

void UIStarReward::CreateLevel() {
  // A challenge builds its level from the day selected in the calendar, or 0 without one, and
  // leaves the level number alone.
  if (Challenge()) {
    UIChallenge* calendar = UIChallenge::Get();
    return Links::CreateChallengeLevel(calendar ? calendar->curSelectDayTimes : 0, -1, false);
  }
  int level = LevelState::Current().CurLevel + 1;
  Links::InitLevel(level);
  // The level is captured by value, since the start screen may run this later, when the current
  // level could have changed.
  auto play = [level] { Links::CreateLevel(level, false); };
  UILevelStart* start = UILevelStart::Get();
  // Level 1 starts directly, as does any level when the start screen is switched off or absent.
  // From level 2 on, the start screen gets the same function and decides when to run it.
  if (level < 2 || !GameSettingManager::IsShowLevelStartUI() || !start) return play();
  start->ShowUI(false, play, false);
}

void UIStarReward::CloseUI() {
  UIBase::CloseUI();
  if (GiftBox) GameObject::Destroy(GiftBox);
  // The animation belongs to the destroyed box, so both pointers are cleared; IdleFinish and
  // ProgerssFinish test GiftAnima before using it.
  GiftBox = nullptr;
  GiftAnima = nullptr;
  if (FakeBox) FakeBox->DisableFake();
  SetFxState(PenfaFx, false);
  SetFxState(BoxIdelFx, false);
  RewardShow::DisableAll(rewardList);
}
