/*
 * Runs the daily free-coin offer. Showing the screen calls UpdateInfo, which turns the stored day
 * and count into the current ladder state and redraws from it. A finished video is counted and
 * stored in VideoFinish, then the reward coroutine pays and calls UpdateInfo again. CurVideoTimes
 * is shared by these steps, but storage is its source, so a change must be stored before the next
 * UpdateInfo. Once the last video is counted, a rest clock driven by Update reopens the offer.
 */
#include "game/meta/UIFreeCoin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameDefine.h"
#include "game/data/DataManager.h"
#include "game/data/StrDictionary.h"
#include "game/meta/FreeCoinRules.h"
#include "game/meta/UIFreeCoinLayout.h"
#include "game/meta/UIReward.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/ExpandMethod.h"
#include "game/platform/FlurryManager.h"
#include "game/platform/Platform.h"
#include "game/platform/Tools.h"
#include "game/screens/framework/RewardVideo.h"
#include "game/screens/framework/ScreenBinder.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/UIFXManager.h"
#include "game/screens/menu/UIMenu.h"

UIFreeCoin* UIFreeCoin::Get() { return dynamic_cast<UIFreeCoin*>(UIBase::ScreenOf(UITYPE::FreeCoin)); }

UIFreeCoin* UIFreeCoin::Create(GameObject* root) { return UIFreeCoinLayout().Build(root)->AddComponent<UIFreeCoin>(); }

void UIFreeCoin::Awake() {
  VideoScreen::Awake();
  bind(gameObject());
}

// Paths given to pop are relative to PopGroup, while the FindChild calls start at the root and
// need the full path. The close and OK buttons share one handler.
void UIFreeCoin::bind(GameObject& root) {
  ScreenBinder pop(root, "PopGroup/");
  PopGroup = ui::FindChild<ui::CanvasGroup>(root, "PopGroup");
  CoinTra = pop.At("Coins/CoinTra");
  CoinLabel = pop.Text("Coins/CoinLabel");
  CloseBtn = pop.Button("CloseBtn", [this] { OnClickCloseBtn(); });
  CoinFlag = pop.At("CoinFlag");
  SliderSp = pop.Bar("Ladder/SliderSp");
  MoveFlagTra = pop.At("Ladder/MoveFlagTra");
  BoxGroup = pop.Group("Ladder/Steps/BoxGroup");
  VideosGroup = pop.Group("Buttons/VideosGroup");
  FreeVideoGroup = pop.Group("Buttons/VideosGroup/FreeVideoGroup");
  FreeVideoNoGroup = pop.Group("Buttons/VideosGroup/FreeVideoNoGroup");
  FreeVideoBtn = pop.Button("Buttons/VideosGroup/FreeVideoGroup/FreeVideoBtn", [this] { OnClickVideoBtn(); });
  FreeVideoNoBtn = pop.GreyedVideoButton("Buttons/VideosGroup/FreeVideoNoGroup/FreeVideoNoBtn");
  // Both the active and the greyed button carry a label; keeping the two in one list lets
  // UpdateInfo write the same text to each. A label that isn't found is left out, so the list
  // holds no nulls.
  for (const char* path : {"PopGroup/Buttons/VideosGroup/FreeVideoGroup/FreeVideoBtn/VideoLabel",
                           "PopGroup/Buttons/VideosGroup/FreeVideoNoGroup/FreeVideoNoBtn/VideoLabel"})
    if (auto* label = ui::FindChild<ui::Text>(root, path)) VideoLabel.push_back(label);
  OkGroup = pop.Group("Buttons/OkGroup");
  OkBtn = pop.Button("Buttons/OkGroup/OkBtn", [this] { OnClickCloseBtn(); });
  TimeLabel = pop.Text("Buttons/OkGroup/Clock/TimeLabel");
}

// Showing.

void UIFreeCoin::ShowUI() {
  UIBase::ShowUI();
  ShowAnima(PopGroup, true);
  showCoins(PrefsManager::GetCoin());
  UpdateInfo();
  UpdateVideoBtn(Platform::IsVideoAdsReady());
}

void UIFreeCoin::UpdateInfo() {
  int64_t today = GameDefine::GetSystemDay();
  int64_t storedDay = PrefsManager::GetFreeCoinDay();
  FreeCoinRules::Ladder ladder = FreeCoinRules::Read(storedDay, PrefsManager::GetCurFreeCoinTimes(), today);
  if (storedDay > today)
    Log::Warning("UIFreeCoin: the clock is before the day the coins were last taken; closed until midnight");
  // The pair that Read settled on is written back at once, so storage and screen agree from here
  // on.
  PrefsManager::SetFreeCoinDay(ladder.storeDay);
  PrefsManager::SetCurFreeCoinTimes(ladder.storeTimes);
  // Overwrites the member with the value from storage; a count raised but not stored would be lost
  // here.
  CurVideoTimes = ladder.videos;
  if (ladder.finished) Rest.Start(GameDefine::GetDayRemainTime(), TimeLabel);
  else Rest.Stop();
  // The label counts videos left, while the bar and marker below take videos watched: after 2 of 5
  // it reads FREE(3/5).
  for (ui::Text* label : VideoLabel)
    ExpandMethod::SetLocalText(label, StrDictionary::GetDictionaryString(
                                          "100033", "FREE({0}/{1})", {std::to_string(DayMaxTimes - CurVideoTimes),
                                                                      std::to_string(DayMaxTimes)}));
  if (SliderSp) SliderSp->SetValueWithoutNotify(FreeCoinRules::Fill(CurVideoTimes));
  if (MoveFlagTra) MoveFlagTra->SetLocalPosition({FreeCoinRules::MarkerX(CurVideoTimes), 2, 0});
  // The video buttons and the box show while videos are left; the OK button with the clock takes
  // their place at five.
  bool open = CurVideoTimes < DayMaxTimes;
  SetGroupState(VideosGroup, open);
  SetGroupState(BoxGroup, open);
  SetGroupState(OkGroup, !open);
  if (open) UpdateVideoBtn(Platform::IsVideoAdsReady());
}

void UIFreeCoin::Update() {
  CoinTimer.TimerUpdate(Time::deltaTime);
  // The rest is over the moment it reaches zero.
  if (Rest.Advance(Time::deltaTime)) {
    // The day is cleared before UpdateInfo, which reads it back to work out the new ladder. The
    // stored count is left for Read to settle.
    PrefsManager::SetFreeCoinDay(0);
    if (UIMenu* menu = UIMenu::Get()) menu->refershFreeCoin();
    UpdateInfo();
  }
}

void UIFreeCoin::UpdateVideoBtn(bool ready) {
  // Readiness changes are dropped while the screen's group is not interactive; nothing is missed,
  // because ShowUI asks for the current state again.
  if (!Interactive(CurGroup)) return;
  RewardVideo::ShowButtons(FreeVideoGroup, FreeVideoNoGroup, ready);
}

// Watching.

void UIFreeCoin::OnClickVideoBtn() {
  // The count is tested here as well because the buttons stay up for the half second between the
  // fifth video and the UpdateInfo that hides them.
  if (CurVideoTimes >= DayMaxTimes || !Platform::IsVideoAdsReady()) return;
  RewardVideo::Play("FreeGoldVideo", [this](bool completed) { VideoFinish(completed); });
}

void UIFreeCoin::VideoFinish(bool completed) {
  // A video that was not completed changes no count and pays nothing, yet still reaches Answered
  // below. With 4 watched, a completed one makes 5 and also stores today as the day the offer
  // closed.
  if (completed && CurVideoTimes < DayMaxTimes) {
    CurVideoTimes += 1;
    PrefsManager::SetCurFreeCoinTimes(CurVideoTimes);  // counted at once: a second callback cannot pay it again
    if (CurVideoTimes == DayMaxTimes) PrefsManager::SetFreeCoinDay(GameDefine::GetSystemDay());
    StartCoroutine(reward());
    FlurryManager::VideoBtnFinish("FreeGoldVideo");
    FlurryManager::FreeCoinTimes(CurVideoTimes);
  }
  RewardVideo::Answered(completed);
}

Routine UIFreeCoin::reward() {
  co_await WaitForSeconds(0.5f);
  // Videos one to four count the coins up over time and send coins flying to the counter. The
  // fifth adds its coins directly and before the box lookup, so a missing box list or reward
  // screen costs the player only the box.
  if (CurVideoTimes < DayMaxTimes) {
    UpdateCoinWithTime(GameDefine::FreeCoinVideoNum, 1);
    if (UIFXManager* fx = UIFXManager::Instance(); fx && CoinFlag && CoinTra)
      fx->PlayCoinCollectNew(CoinFlag, CoinTra->position(), 16, 130);
  } else {
    if (UIMenu* menu = UIMenu::Get()) menu->refershFreeCoin();
    UpdateCoin(GameDefine::FreeCoinVideoNum);
    std::vector<FreeCoinsRewardData>* boxes = DataManager::GetFreeCoinsRewardDataList();
    UIReward* screen = UIReward::Get();
    if (!boxes || boxes->empty() || !screen) {
      Log::Warning("UIFreeCoin: no free-coin box to show");
    } else {
      // The upper bound has to be exclusive, since an index equal to the size would lie past the
      // end. The box is a reference into DataManager's list, not a copy.
      FreeCoinsRewardData& box = (*boxes)[size_t(Random::Range(0, int(boxes->size())))];
      screen->ShowUI(box, BoxGroup ? BoxGroup->transform().position() : glm::vec3(0));
      screen->CoinCallBack = [this] { CointTimerFinish(); };
    }
  }
  // Comes last, so the ladder moves on once the payout has begun; after the fifth video this is
  // also what starts the rest clock.
  UpdateInfo();
}

// Closing.

void UIFreeCoin::OnClickCloseBtn() {
  ButtonSound();
  CloseUI();
}

void UIFreeCoin::CloseUI() {
  // The clock need not run while the screen is closed: the next ShowUI starts it again from the
  // time then left in the day.
  Rest.Stop();
  UIBase::CloseUI();
  UIManager::curUIType = UITYPE::MENU;
  if (UIMenu* menu = UIMenu::Get()) menu->SetStartAnimaState(true);
}
