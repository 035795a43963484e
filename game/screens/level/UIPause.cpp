/*
 * Pauses a running level and carries out what the player picks next. ShowUI freezes the field and
 * clears leaving_; continue, restart and home each set it, so the first of them wins until the
 * screen is shown again. Restart and home hand their work to leave as steps, which run at once or,
 * when an advert is shown, later through the black cover. CloseUI lifts the freeze on each of
 * these ways out.
 */
#include "game/screens/framework/ScreenBinder.h"
#include "game/screens/level/UIPause.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Text.h"
#include "game/core/GameEvents.h"
#include "game/core/LevelState.h"
#include "game/core/Links.h"
#include "game/data/StrDictionary.h"
#include "game/field/FieldFreeze.h"
#include "game/field/GameController.h"
#include "game/field/ItemContainer.h"
#include "game/field/ItemManager.h"
#include "game/meta/MissionManager.h"
#include "game/meta/UIChallenge.h"
#include "game/meta/UIPopTheme.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/AdPacing.h"
#include "game/platform/ExpandMethod.h"
#include "game/platform/FlurryManager.h"
#include "game/platform/Tools.h"
#include "game/screens/framework/UIBlack.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/UIFXManager.h"
#include "game/screens/level/UIGamePlay.h"
#include "game/screens/level/UILevelStart.h"
#include "game/screens/level/UIPauseLayout.h"

namespace {

LevelState& Played() { return LevelState::Current(); }

// The challenge modes are listed one by one, so a newly added mode counts as no challenge here.
// UIResult::isChallenge works the other way round, by excluding modes, so a new mode has to be
// considered in both.
bool InChallenge() {
  using Mode = GameDefine::GameMode;
  Mode mode = Played().CurGameMode;
  return mode == Mode::ChallengeClear || mode == Mode::ChallengeMidClear || mode == Mode::ChallengeStar;
}

// The play time goes to the missions, and the in-level mission counts are stored.
void SaveProgress() {
  Played().SaveGameTime();
  if (MissionManager* missions = MissionManager::Instance()) missions->SaveMission();
}

// Restart and home call this before leave, while the items are still on the field; ClearItems
// comes later, in MidShow or ShowHome.
void FinishBox() {
  if (ItemContainer* box = ItemContainer::Instance()) box->OnGameFinish();
}

}  // namespace

UIPause* UIPause::Get() { return dynamic_cast<UIPause*>(UIBase::ScreenOf(UITYPE::PAUSE)); }

UIPause* UIPause::Create(GameObject* root) { return UIPauseLayout().Build(root)->AddComponent<UIPause>(); }

void UIPause::Awake() {
  UIBase::Awake();
  bind(gameObject());
}

// The paths are the node names of UIPauseLayout joined by slashes, so a node renamed or moved
// there has to be changed here too.
void UIPause::bind(GameObject& root) {
  ScreenBinder screen(root);
  PopGroup = screen.Group("PopGroup");
  TitleLabel = screen.Text("PopGroup/Title/TitleLabel");
  ContinueBtn = screen.Button("PopGroup/ContinueBtn", [this] { OnClickContinueBtn(); });
  CloseBtn = screen.Button("PopGroup/CloseBtn", [this] { OnClickContinueBtn(); });
  RestartBtn = screen.Button("PopGroup/RestartBtn", [this] { OnClickRestartBtn(); });
  HomeBtn = screen.Button("PopGroup/HomeBtn", [this] { OnClickHomeBtn(); });
  ThemeBtn = screen.Button("PopGroup/ThemeBtn", [this] { OnClickThemeBtn(); });
}

void UIPause::ShowUI() {
  UIBase::ShowUI();
  // Nothing else clears the flag, so without this line the buttons would stay dead the second time
  // the screen opens.
  leaving_ = false;
  FieldFreeze::Set(true);
  if (InChallenge())
    ExpandMethod::SetLocalText(TitleLabel, "DAILY");
  else
    ExpandMethod::SetLocalText(TitleLabel,
                               StrDictionary::GetDictionaryString("100247", "LEVEL {0}", {std::to_string(Played().CurLevel)}));
  ShowAnima(PopGroup, true);
}

// This runs on the way home too, so the freeze and curUIType are first set as if play went on;
// ShowHome opens the menu after this call.
void UIPause::CloseUI() {
  UIBase::CloseUI();
  FieldFreeze::Set(false);
  UIManager::curUIType = UITYPE::GAMEPLAY;
}

bool UIPause::ShowAdvert() {
  UIGamePlay* hud = UIGamePlay::Get();
  UIManager* manager = UIManager::Instance();
  AdPacing* ads = AdPacing::Instance();
  // The request for the advert stands last, so it is made once everything else has passed. A true
  // result also means that UIManager and its uiblack exist, which is why the callers use them
  // without a test.
  if (!hud || !manager || !manager->uiblack || !ads || !hud->GetCanShowInterAds() || !ads->ShowInterstitialAds())
    return false;
  hud->ResetBonusTime();
  return true;
}

void UIPause::leave(std::function<void()> midfun, std::function<void()> complefun) {
  if (!ShowAdvert()) {
    // Home passes nullptr for complefun, so each step is tested before it is called.
    if (midfun) midfun();
    if (complefun) complefun();
    return;
  }
  UIBlack* black = UIManager::Instance()->uiblack;
  Tools::StartDelayShow(this, 0.2f, [black, midfun, complefun] { black->PlayBlack(midfun, complefun); });
}

// Continue: the field goes on where it stopped.

void UIPause::OnClickContinueBtn() {
  if (!IsShown() || leaving_) return;
  leaving_ = true;
  ButtonSound();
  // Captures nothing, so it can run after the screen has closed.
  auto resume = [] {
    FieldFreeze::Set(false);
    GameEvents::GameResumeEvent.Invoke();
  };
  if (ShowAdvert()) {
    UIBlack* black = UIManager::Instance()->uiblack;
    auto covered = [this] {
      CloseUI();
      // The advert path skips the closing animation, so the panel is switched off directly.
      SetGroupState(PopGroup, false);
    };
    Tools::StartDelayShow(this, 0.2f, [black, covered, resume] { black->PlayBlack(covered, resume); });
    return;
  }
  ShowAlphaAnima(CurGroup, false);
  ShowAnima(PopGroup, false, [this] { CloseUI(); });
  // Runs at once rather than in the animation's callback, so the field already moves while the
  // panel goes away.
  resume();
}

// Restart: the same level again, through the level start screen above level 1.

void UIPause::OnClickRestartBtn() {
  if (!IsShown() || leaving_) return;
  leaving_ = true;
  FinishBox();
  if (UIFXManager* fx = UIFXManager::Instance()) fx->ClearAllStar();
  ButtonSound();
  // Has to come before leave, which without an advert clears the field and starts the new level
  // before it returns.
  SaveProgress();
  leave([this] { MidShow(); }, [this] { CreateLevel(); });
  FlurryManager::LevelRefresh(Played().CurLevel);
}

void UIPause::MidShow() {
  PrefsManager::SetCheckSaveFlag(0);
  CloseUI();
  if (ItemManager* field = ItemManager::Instance()) field->ClearItems();
  if (UIGamePlay* hud = UIGamePlay::Get()) hud->ShowUI();
}

// Level 1, or a missing start screen, goes straight into the level. From level 2 on, the start
// screen is shown and receives again as a callback, which reads the level number when it runs.
void UIPause::CreateLevel() {
  if (InChallenge()) return Links::CreateChallengeLevel(0, 0, true);
  auto again = [] { Links::CreateLevel(LevelState::Current().CurLevel, true); };
  UILevelStart* start = UILevelStart::Get();
  if (Played().CurLevel == 1 || !start) return again();
  start->SetForceShowVideo();
  start->ShowUI(false, again, false);
}

// Home: the level ends without a result.

void UIPause::OnClickHomeBtn() {
  if (!IsShown() || leaving_) return;
  leaving_ = true;
  FinishBox();
  ButtonSound();
  // Without an advert ShowHome has finished when the next line runs; with one it runs at least 0.2
  // s later. The lines below have to work in both orders.
  leave([this] { ShowHome(); }, nullptr);
  if (GameController* input = GameController::Instance()) input->IsGamePlaying = false;
  PrefsManager::SetCheckSaveFlag(0);
  FlurryManager::LevelBackHome(Played().CurLevel);
  SaveProgress();
}

void UIPause::ShowHome() {
  // Read before anything is closed, so the choice at the end doesn't depend on what the calls
  // between do to the level state.
  bool challenge = InChallenge();
  CloseUI();
  if (ItemManager* field = ItemManager::Instance()) field->ClearItems();
  if (UIGamePlay* hud = UIGamePlay::Get()) hud->CloseUI();
  if (UIBase* menu = UIBase::ScreenOf(UITYPE::MENU)) menu->ShowUI();
  else Log::Warning("UIPause: no menu to go home to");
  if (challenge)
    if (UIChallenge* calendar = UIChallenge::Get()) calendar->ShowUI();
}

// leaving_ is tested but not set: the pause screen stays open under the theme picker, the field
// stays frozen, and the other buttons still work afterwards.
void UIPause::OnClickThemeBtn() {
  if (!IsShown() || leaving_) return;
  if (UIPopTheme* themes = UIPopTheme::Get()) themes->ShowUI();
  else Log::Warning("UIPause: no theme pop-up");
  ButtonSound();
  FlurryManager::UIClickShow("PauseTheme");
}
