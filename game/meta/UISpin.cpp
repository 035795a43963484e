/*
 * Runs the spin wheel from two stored values, the spin count and the time the rest began.
 * UpdateInfo turns them into one of three button groups: free spin, video spin or rest. A spin
 * passes through StartSpin, the wheel's tween, a one-second wait and FinishSpin, which saves the
 * progress and opens the reward screen; IsSpining holds off clicks during that time. ShowUI has to
 * run before a spin, because it fetches the prize table.
 */
#include "game/meta/UISpin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Text.h"
#include "game/core/GameDefine.h"
#include "game/data/DataManager.h"
#include "game/meta/MissionManager.h"
#include "game/meta/SpinItem.h"
#include "game/meta/SpinRules.h"
#include "game/meta/UIReward.h"
#include "game/meta/UISpinLayout.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/FlurryManager.h"
#include "game/platform/Platform.h"
#include "game/platform/Tools.h"
#include "game/screens/framework/RewardVideo.h"
#include "game/screens/framework/ScreenBinder.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/menu/UIMenu.h"

UISpin* UISpin::Get() { return dynamic_cast<UISpin*>(UIBase::ScreenOf(UITYPE::Spin)); }

UISpin* UISpin::Create(GameObject* root) {
  GameObject* o = UISpinLayout().Build(root);
  // The sector components go on before UISpin, whose bind looks them up and passes over a sector
  // that has none.
  for (int i = 0; i < SpinRules::Sectors; ++i)
    if (GameObject* sector = ui::FindChildObject(*o, "PopGroup/SpinTra/Item" + std::to_string(i))) sector->AddComponent<SpinItem>();
  return o->AddComponent<UISpin>();
}

void UISpin::Awake() {
  VideoScreen::Awake();
  bind(gameObject());
}

void UISpin::bind(GameObject& root) {
  ScreenBinder pop(root, "PopGroup/");
  PopGroup = ui::FindChild<ui::CanvasGroup>(root, "PopGroup");
  CloseBtn = pop.Button("CloseBtn", [this] { OnClickCloseBtn(); });
  SpinTra = pop.At("SpinTra");
  SpinGroup = pop.Group("Buttons/SpinGroup");
  SpinBtn = pop.Button("Buttons/SpinGroup/SpinBtn", [this] { OnClickSpinBtn(); });
  VideosGroup = pop.Group("Buttons/VideosGroup");
  FreeVideoGroup = pop.Group("Buttons/VideosGroup/FreeVideoGroup");
  FreeVideoNoGroup = pop.Group("Buttons/VideosGroup/FreeVideoNoGroup");
  FreeVideoBtn = pop.Button("Buttons/VideosGroup/FreeVideoGroup/FreeVideoBtn", [this] { OnClickVideoBtn(); });
  FreeVideoNoBtn = pop.GreyedVideoButton("Buttons/VideosGroup/FreeVideoNoGroup/FreeVideoNoBtn");
  FinishGroup = pop.Group("Buttons/FinishGroup");
  TimeLabel = pop.Text("Buttons/FinishGroup/Clock/TimeLabel");
  OkBtn = pop.Button("Buttons/FinishGroup/OkBtn", [this] { OnClickCloseBtn(); });
  // The order matters: ShowUI gives entry i of this list prize i, and StartSpin works out the
  // landing angle from the same index.
  for (int i = 0; i < SpinRules::Sectors; ++i)
    if (GameObject* sector = pop.Object("SpinTra/Item" + std::to_string(i)))
      if (auto* item = sector->GetComponent<SpinItem>()) ItemList.push_back(item);
}

// Showing.

void UISpin::ShowUI() {
  UIBase::ShowUI();
  ShowAnima(PopGroup, true);
  rewardList = DataManager::GetSpinRewardDataList();
  // A null table counts as zero prizes, which hides every sector. With 6 prizes for 8 sectors,
  // sectors 0 to 5 are filled and 6 and 7 are switched off.
  size_t records = rewardList ? rewardList->size() : 0;
  if (records < ItemList.size())
    Log::Error("UISpin: the spin table has " + std::to_string(records) + " prizes for " +
               std::to_string(ItemList.size()) + " sectors");
  for (size_t i = 0; i < ItemList.size(); ++i) {
    ItemList[i]->gameObject().SetActive(i < records);
    if (i < records) ItemList[i]->initInfo((*rewardList)[i], int(i));
  }
  // A turn left over from before would go on writing its angle over the reset below.
  if (SpinTra) Tweens::Kill(SpinTra);
  setWheel(0);
  UpdateInfo();
}

void UISpin::UpdateInfo() {
  IsSpining = false;
  // A negative result means that no rest is running; zero or more is the time left.
  int64_t rest = SpinRules::RestRemaining(GameDefine::GetSystemTime(), PrefsManager::GetSpinCountTime());
  if (rest >= 0) {
    // The stored time lies ahead of the clock, as after the device's clock was set back. Storing
    // the present time makes the rest count from now instead of from a moment still to come.
    if (rest == SpinRules::RestSeconds && PrefsManager::GetSpinCountTime() > GameDefine::GetSystemTime()) {
      Log::Warning("UISpin: the clock is before the last spin; the rest now ends 12 hours from now");
      PrefsManager::SetSpinCountTime(GameDefine::GetSystemTime());
    }
    Rest.Start(rest, TimeLabel);
    SetGroupState(FinishGroup, true);
    SetGroupState(SpinGroup, false);
    SetGroupState(VideosGroup, false);
    return;
  }
  SetGroupState(FinishGroup, false);
  SpinTimes = PrefsManager::GetCurSpinTimes();
  // Count 0 offers the free spin, any other count the video spin.
  SetGroupState(SpinGroup, SpinTimes == 0);
  SetGroupState(VideosGroup, SpinTimes != 0);
  if (SpinTimes != 0) UpdateVideoBtn(Platform::IsVideoAdsReady());
  Rest.Stop();
}

void UISpin::Update() {
  // The rest is over the moment it reaches zero.
  if (Rest.Advance(Time::deltaTime)) {
    // Both values are cleared before UpdateInfo reads them back; count 0 is what brings the free
    // spin button up again.
    PrefsManager::SetCurSpinTimes(0);
    PrefsManager::SetSpinCountTime(0);
    if (UIMenu* menu = UIMenu::Get()) menu->RefreshSpin();
    UpdateInfo();
  }
}

void UISpin::UpdateVideoBtn(bool ready) {
  // News about videos is dropped while the screen is not interactive. UpdateInfo and FinishSpin
  // ask for the state afresh when they show the video buttons.
  if (!Interactive(CurGroup)) return;
  RewardVideo::ShowButtons(FreeVideoGroup, FreeVideoNoGroup, ready);
}

// Spinning.

void UISpin::OnClickSpinBtn() {
  if (IsSpining || SpinTimes != 0) return;
  ButtonSound();
  StartSpin();
}

void UISpin::OnClickVideoBtn() {
  if (IsSpining || !Platform::IsVideoAdsReady()) return;
  RewardVideo::Play("SpinVideo", [this](bool completed) { VideoFinish(completed); });
}

void UISpin::VideoFinish(bool completed) {
  // The video answers later, so IsSpining is tested again here. A video that was not completed
  // starts no spin, but RewardVideo gets its answer either way.
  if (completed && !IsSpining) {
    StartSpin();
    FlurryManager::VideoBtnFinish("SpinVideo");
  }
  RewardVideo::Answered(completed);
}

float UISpin::WheelAngle() const { return wheelAngle_; }

void UISpin::setWheel(float angle) {
  wheelAngle_ = angle;
  if (SpinTra) SpinTra->SetLocalEulerAngles({0, 0, angle});
}

void UISpin::StartSpin() {
  if (!rewardList || rewardList->empty()) {
    Log::Error("UISpin: no prizes to spin for");
    return;
  }
  IsSpining = true;
  // The table may be longer than the wheel. With 10 rows and 8 sectors only rows 0 to 7 can be
  // landed on, and a draw of row 9 is replaced by the fallback, which is picked evenly among those
  // eight.
  int prizes = std::min(int(rewardList->size()), SpinRules::Sectors);
  int fallback = Random::Range(0, prizes);
  int a = SpinRules::Draw(*rewardList, SpinTimes == 0, Random::Range(0, 100), fallback);
  if (a >= prizes) a = fallback;
  // Points into the table itself and is used again in FinishSpin, so the table must not be
  // reloaded or resized while the wheel turns.
  TargetRewardData = &(*rewardList)[size_t(a)];
  // The random part varies the stopping point, so the same prize does not stop the wheel at the
  // same angle each time.
  float landing = SpinRules::LandingAngle(a, Random::Range(0.f, 1.f));
  if (SpinTra) Tweens::Kill(SpinTra);
  // Ten whole turns backwards, slowing down onto the landing angle.
  Tweens::Float(wheelAngle_, landing - 3600, SpinSeconds, [this](float v) { setWheel(v); })
      .SetEase(Ease::OutCubic)
      .SetTarget(SpinTra)
      .OnComplete([this] { Tools::StartDelayShow(this, 1.f, [this] { FinishSpin(); }); });
  ButtonSound();
}

void UISpin::FinishSpin() {
  SpinTimes += 1;
  PrefsManager::SetCurSpinTimes(SpinTimes);
  // After the free spin the count is 1 and the video buttons take over. After the video spin the
  // stored count returns to 0 and the stored time starts the rest, while SpinTimes itself stays at
  // 2 for the calls below.
  if (SpinTimes == 1) {
    SetGroupState(SpinGroup, false);
    SetGroupState(VideosGroup, true);
    UpdateVideoBtn(Platform::IsVideoAdsReady());
    FlurryManager::SpinFlurry("FreeSpin");
  } else {
    PrefsManager::SetCurSpinTimes(0);
    PrefsManager::SetSpinCountTime(GameDefine::GetSystemTime());
    if (UIMenu* menu = UIMenu::Get()) menu->RefreshSpin();
    FlurryManager::SpinFlurry("VideoSpin");
  }
  IsSpining = false;
  if (UIReward* reward = UIReward::Get(); reward && TargetRewardData) {
    reward->ShowUI(*TargetRewardData, SpinTimes);
    // Has to follow ShowUI, which clears the callbacks. After the free spin none is needed, as the
    // buttons were already switched above; after the video spin the rest appears once the reward
    // screen closes.
    if (SpinTimes > 1) reward->CloseCallBack = [this] { UpdateInfo(); };
  } else {
    Log::Warning("UISpin: no reward screen for the prize");
    UpdateInfo();
  }
  // Both kinds of spin count for the mission, even when no reward screen could be opened.
  if (MissionManager* missions = MissionManager::Instance())
    missions->UpdateMissionAndSave(GameDefine::MissionType::Spin, -1, 1, true);
}

// Closing.

void UISpin::OnClickCloseBtn() {
  // The back key comes through here too, so neither it nor the close button can leave the wheel in
  // mid-turn.
  if (IsSpining) return;
  ButtonSound();
  CloseUI();
}

void UISpin::CloseUI() {
  // Stops only the countdown on screen. The stored time keeps the rest going, and the next ShowUI
  // works out what is left of it.
  Rest.Stop();
  UIBase::CloseUI();
  UIManager::curUIType = UITYPE::MENU;
  if (UIMenu* menu = UIMenu::Get()) menu->SetStartAnimaState(true);
}
