/*
 * Runs the pop-up shown before a level: it fills in the level's facts, lets the player choose
 * boosters and passes the choice on through LevelState and a callback. Awake binds the elements
 * once, and ShowUI then resets the state for every opening. When the opening animation ends, the
 * magnet lesson may start; while curTutorial is set, Play and Close are ignored. AnimaCallBack
 * keeps the play button's idle animation going, and clearing it ends the chain.
 */
#include "game/screens/framework/ScreenBinder.h"
#include "game/screens/level/UILevelStart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/LevelState.h"
#include "game/data/LevelData.h"
#include "game/data/StrDictionary.h"
#include "game/data/TextFormat.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/ExpandMethod.h"
#include "game/platform/Tools.h"
#include "game/screens/framework/EventTriggerListener.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/BuffItem.h"
#include "game/screens/level/BuyBuff.h"
#include "game/screens/level/LevelStartRules.h"
#include "game/screens/level/TeleLabel.h"
#include "game/screens/level/UIGamePlay.h"
#include "game/screens/level/UILevelStartLayout.h"
#include "game/screens/menu/UIMenu.h"

UILevelStart* UILevelStart::Get() { return dynamic_cast<UILevelStart*>(UIBase::ScreenOf(UITYPE::LevelStart)); }

// The layout is built first because Awake looks its elements up by path.
UILevelStart* UILevelStart::Create(GameObject* root) {
  return UILevelStartLayout().Build(root)->AddComponent<UILevelStart>();
}

void UILevelStart::Awake() {
  UIBase::Awake();
  bind(gameObject());
}

// Must run once per screen: it appends to BuffItems and adds components without checking for
// earlier ones.
void UILevelStart::bind(GameObject& root) {
  ScreenBinder screen(root);
  PopGroup = screen.Group("PopGroup");
  LevelLabel = screen.Text("PopGroup/Title/LevelLabel");
  ALLLabel = screen.Text("PopGroup/Info/Triples/ALLLabel");
  TimeLabel = screen.Text("PopGroup/Info/Time/TimeLabel");
  CloseGroup = screen.Group("PopGroup/CloseGroup");
  CloseBtn = screen.Button("PopGroup/CloseGroup/CloseBtn", [this] { OnClickCloseBtn(); });
  PlayBtn = screen.Button("PopGroup/PlayBtn", [this] { OnClickPlayBtn(); });
  BtnLabel = screen.Text("PopGroup/PlayBtn/BtnLabel");
  TutorialGroup = screen.Group("TutorialGroup");
  FingerGroup = screen.Group("TutorialGroup/FingerGroup");
  Finger = screen.At("TutorialGroup/FingerGroup/Finger");
  TipsGroup = screen.Group("TutorialGroup/TipsGroup");
  if (ui::Text* tips = screen.Text("TutorialGroup/TipsGroup/TipsLabel")) {
    TipsLabel = tips->gameObject().AddComponent<TeleLabel>();
    TipsLabel->curText = tips;
  }
  // ShowUI numbers the items by their place in BuffItems, so that place equals the slot number
  // only while no slot before it is absent.
  for (int i = 0; i < LevelStartRules::Count; ++i)
    if (GameObject* slot = screen.Object("PopGroup/Buffs/Buff" + std::to_string(i))) {
      auto* item = slot->AddComponent<BuffItem>();
      item->Bind(this);
      BuffItems.push_back(item);
    }
}

// Showing.

void UILevelStart::ShowUI(bool ismenu, std::function<void()> playback, bool isRetry) {
  UIBase::ShowUI();
  CurBuffState = 0;
  OnClickPlayCallBack = std::move(playback);
  IsRetryFlag = isRetry;
  IsMenuFlag = ismenu;
  ExpandMethod::SetLocalText(BtnLabel, isRetry ? StrDictionary::GetDictionaryString("100272", "RETRY")
                                               : StrDictionary::GetDictionaryString("100044", "PLAY"));
  // The same condition as in OnClickCloseBtn, so the button shows just when a tap on it would
  // work.
  SetGroupState(CloseGroup, ismenu || isRetry);
  SetGroupState(PopGroup, false);
  SetGroupState(TutorialGroup, false);
  curTutorial = Lesson::None;
  const LevelState& level = LevelState::Current();
  ExpandMethod::SetLocalText(LevelLabel,
                             StrDictionary::GetDictionaryString("100040", "LEVEL {0}", {std::to_string(level.CurLevel)}));
  const LevelData* data = level.CurLevelData;
  int seconds = data ? data->GetLevelTime() : 0;
  if (ALLLabel) ALLLabel->text = std::to_string(data ? data->GetAllTypes() : 0);
  // Minutes and seconds with two digits: 125 seconds gives 02:05. A level without data shows
  // 00:00.
  if (TimeLabel) TimeLabel->text = FormatComposite("{0:D2}:{1:D2}", {seconds / 60, seconds % 60}).value_or("");
  SetStartAnimaState(true);
  // The items get their slot numbers before CheckVideoFree and SetShowVideo query and update them.
  for (size_t i = 0; i < BuffItems.size(); ++i) BuffItems[i]->InitInfo(int(i));
  // The lesson waits for the pop-up's animation, since it places the finger at the magnet slot's
  // current position.
  ShowAnima(PopGroup, true, [this] { CheckTutorial(); });
  CheckVideoFree();
  SetShowVideo();
  if (ismenu)
    if (UIMenu* menu = UIMenu::Get()) menu->StartCallBack = nullptr;
}

// ForceShowVideo lasts for one opening: it has to be set before ShowUI, which reads it, and is
// dropped here.
void UILevelStart::CloseUI() {
  AnimaCallBack = nullptr;
  StopAllCoroutines();
  ForceShowVideo = false;
  UIBase::CloseUI();
  // The current screen type goes back to whatever lies beneath. A menu that is still fading, with
  // alpha below 1, counts as gameplay.
  UIMenu* menu = UIMenu::Get();
  if (menu && menu->IsShown() && menu->CurGroup && menu->CurGroup->alpha >= 1) {
    UIManager::curUIType = UITYPE::MENU;
    menu->SetStartAnimaState(true);
  } else {
    UIManager::curUIType = UITYPE::GAMEPLAY;
  }
}

// The play button's idle animation.

void UILevelStart::SetStartAnimaState(bool IsShow) {
  // Stopping just clears the callback; a delay already running finds it empty and does not
  // schedule another.
  if (!IsShow) {
    AnimaCallBack = nullptr;
    return;
  }
  // Drops any waiting delay first, otherwise a second call would leave two chains pulsing the same
  // button.
  StopAllCoroutines();
  AnimaCallBack = [this] { PlayStartAnima(); };
  Tools::StartDelayShow(this, 1.0f, [this] {
    if (AnimaCallBack) AnimaCallBack();
  });
}

// Plays one punch, then books the next in 2 to 3 seconds, well after the 0.6 second tween is over.
// Resetting the scale to 1 keeps an interrupted punch from becoming the new resting size.
void UILevelStart::PlayStartAnima() {
  if (PlayBtn) {
    Transform& t = PlayBtn->transform();
    Tweens::Kill(&t);
    t.SetLocalScale(1.0f);
    Tweens::PunchScale(t, glm::vec3(0.08f), 0.6f, 6, 0.5f);
  }
  Tools::StartDelayShow(this, Random::Range(2.0f, 3.0f), [this] {
    if (AnimaCallBack) AnimaCallBack();
  });
}

// Boosters.

void UILevelStart::CheckVideoFree() {
  // Negative numbers from an item mean it does not belong in that list. The rules work on a copy
  // of the stored offer state, and comparing it with the copy taken before writes back just the
  // values that changed.
  Num0List.clear();
  NumList.clear();
  for (BuffItem* item : BuffItems) {
    if (item->GetNum0() >= 0) Num0List.push_back(item->GetNum0());
    if (item->GetNumMore() >= 0) NumList.push_back(item->GetNumMore());
  }
  LevelStartRules::OfferState state{PrefsManager::GetCurVideoBuff(), PrefsManager::GetBuffUIShowTime(),
                                    PrefsManager::GetBuffVideoShowTime()};
  LevelStartRules::OfferState before = state;
  curvideoBuff = LevelStartRules::CheckVideoFree(state, Num0List, NumList, ForceShowVideo, LevelStartRules::DrawVideoBuff);
  if (state.stored != before.stored) PrefsManager::SetCurVideoBuff(state.stored);
  if (state.withoutOffer != before.withoutOffer) PrefsManager::ResetBuffUITimes(state.withoutOffer);
  if (state.withOffer != before.withOffer) PrefsManager::ResetBuffVideoShowTime(state.withOffer);
}

void UILevelStart::SetShowVideo() {
  for (BuffItem* item : BuffItems) item->UpdateShowVideo(curvideoBuff);
}

// Ends the current offer: -1 stands for no booster, and both counters restart. The slots are not
// redrawn here.
void UILevelStart::ClearVideoBuff() {
  PrefsManager::SetCurVideoBuff(-1);
  PrefsManager::ResetBuffVideoShowTime(0);
  PrefsManager::ResetBuffUITimes(1);
  curvideoBuff = -1;
}

// The video offer is taken off the matching slot before it is selected, so it no longer shows as
// an offer.
void UILevelStart::UpdateBuff(int index) {
  for (BuffItem* item : BuffItems) {
    if (item->BuffIndex != index) continue;
    if (item->IsShowVideo) {
      item->IsShowVideo = false;
      item->UpdateVideoBtn(false);
    }
    item->ForceSelect(index);
  }
}

void UILevelStart::OpenPurchase(int index) {
  if (BuyBuff* buy = BuyBuff::Get()) buy->ShowUI(index);
  else Log::Warning("UILevelStart: no booster purchase pop-up");
}

// The magnet lesson.

void UILevelStart::CheckTutorial() {
  // Skipped once the lesson is recorded, below the magnet's unlock level, or while the slot's
  // BuffNum is negative.
  if (PrefsManager::GetBuffTutorial(0) == 1 || PrefsManager::GetCurLevel() < GameDefine::BuffUnlockedLevel[0]) return;
  if (BuffItems.empty() || BuffItems[0]->BuffNum < 0) return;
  curTutorial = Lesson::BuffMagnet;
  // Recorded at the start, so a lesson broken off halfway does not come back.
  PrefsManager::SetBuffTutorial(0);
  SetGroupState(TutorialGroup, true);
  SetStartAnimaState(false);
  if (Finger) {
    Tweens::Kill(Finger);
    auto& slot = BuffItems[0]->transform();
    if (FingerGroup) FingerGroup->transform().SetPosition(slot.position());
    Finger->SetLocalScale(1.2f);
    // This tween loops without end; the tap that finishes the lesson kills it.
    Tweens::Scale(*Finger, 1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
  }
  SetGroupState(FingerGroup, true);
  SetGroupState(TipsGroup, true);
  if (TipsLabel) TipsLabel->ShowText(StrDictionary::GetDictionaryString("100042", Tips[0]));
}

// Returns whether the tap may go ahead. Without a lesson every slot may; during it slots other
// than 0 are refused, and slot 0 ends the lesson and restarts the play button's animation.
bool UILevelStart::CheckTutorial(int index) {
  if (curTutorial == Lesson::None) return true;
  if (index != 0) return false;
  SetGroupState(TutorialGroup, false);
  SetStartAnimaState(true);
  curTutorial = Lesson::None;
  if (Finger) Tweens::Kill(Finger);
  return true;
}

// Buttons.

void UILevelStart::OnClickPlayBtn() {
  if (curTutorial != Lesson::None) return;
  ButtonSound();
  CurBuffState = 0;
  for (BuffItem* item : BuffItems) CurBuffState += item->GetBuffState();
  LevelState::Current().mCurBuffState = CurBuffState;
  // The callback is moved out and called after CloseUI, so it may open this screen again with a
  // new callback, and any screen type it sets is not overwritten by the closing.
  std::function<void()> play = std::move(OnClickPlayCallBack);
  CloseUI();
  if (play) play();
}

void UILevelStart::OnClickCloseBtn() {
  // The IsShown test makes a second tap on a closed pop-up do nothing.
  if (curTutorial != Lesson::None || !IsShown()) return;
  if (!IsMenuFlag && !IsRetryFlag) return;  // without a way back, Play is the only way on
  ButtonSound();
  CloseUI();
  // Opened from the menu, closing is enough. After a retry the level's HUD is still there, so it
  // is closed and the menu shown.
  if (!IsRetryFlag) return;
  if (UIGamePlay* hud = UIGamePlay::Get()) hud->CloseUI();
  if (UIMenu* menu = UIMenu::Get()) menu->ShowUI();
}
