/*
 * Shows the star target and holds the level back until Play is pressed. ShowUI fills the number,
 * starts the pop-up's entrance and sets up a delayed bounce that keeps rescheduling itself through
 * AnimaCallBack. Play closes the screen and then raises GameStartEvent. CloseUI ends the bounce by
 * clearing that callback and stopping the coroutines.
 */
#include "game/meta/UIChaStart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Text.h"
#include "game/core/GameEvents.h"
#include "game/data/DailyChallengeData.h"
#include "game/meta/UIChaStartLayout.h"
#include "game/platform/Tools.h"
#include "game/screens/framework/EventTriggerListener.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/UIFXManager.h"
#include "game/screens/level/UIGamePlay.h"

UIChaStart* UIChaStart::Get() { return dynamic_cast<UIChaStart*>(UIBase::ScreenOf(UITYPE::ChaStart)); }

UIChaStart* UIChaStart::Create(GameObject* root) { return UIChaStartLayout().Build(root)->AddComponent<UIChaStart>(); }

void UIChaStart::Awake() {
  UIBase::Awake();
  GameObject& root = gameObject();
  PopGroup = ui::FindChild<ui::CanvasGroup>(root, "PopGroup");
  StarLabel = ui::FindChild<ui::Text>(root, "PopGroup/Target/StarLabel");
  if (GameObject* flag = ui::FindChildObject(root, "PopGroup/Target/StarFlag")) StarFlag = &flag->transform();
  PlayBtn = ui::FindChildObject(root, "PopGroup/PlayBtn");
  if (PlayBtn) EventTriggerListener::Get(PlayBtn)->onClick = [this](GameObject*) { OnClickPlayBtn(); };
}

void UIChaStart::ShowUI(DailyChallengeData& record) {
  UIBase::ShowUI();
  // The screen object is reused, so the press that closed it last time must be forgotten or Play
  // would stay dead.
  isClicked = false;
  SetGroupState(PopGroup, false);
  if (StarLabel) StarLabel->text = std::to_string(record.GetStarTarget());
  AnimaCallBack = [this] { playIdle(); };
  // Ends what an earlier showing left running before the new delay starts, so that two bounce
  // chains do not run side by side.
  StopAllCoroutines();
  Tools::StartDelayShow(this, 1.f, [this] {
    if (AnimaCallBack) AnimaCallBack();
  });
  ShowAnima(PopGroup, true);
}

// The play button's idle bounce, again every 2 to 3 s.
void UIChaStart::playIdle() {
  if (PlayBtn) {
    Transform& button = PlayBtn->transform();
    // Ending the old punch and going back to scale 1 keeps the button from growing or shrinking
    // over repeated bounces.
    Tweens::Kill(&button);
    button.SetLocalScale(1.f);
    Tweens::PunchScale(button, glm::vec3(0.1f), 0.6f, 6, 0.5f);
  }
  Tools::StartDelayShow(this, Random::Range(2.f, 3.f), [this] {
    if (AnimaCallBack) AnimaCallBack();
  });
}

void UIChaStart::OnClickPlayBtn() {
  // A second tap during the closing would otherwise raise GameStartEvent twice.
  if (isClicked) return;
  isClicked = true;
  ButtonSound();
  UIFXManager* fx = UIFXManager::Instance();
  UIGamePlay* hud = UIGamePlay::Get();
  // The star's flight needs both ends; without the effects or the HUD the level starts all the
  // same.
  if (fx && hud && StarFlag && hud->StarFlag) fx->ShowChallengeTargetStar(StarFlag->position(), hud->StarFlag->transform().position());
  CloseUI();
  GameEvents::GameStartEvent.Invoke();
}

void UIChaStart::CloseUI() {
  UIBase::CloseUI();
  // Each delayed call tests this first, so one that still arrives after closing does nothing.
  AnimaCallBack = nullptr;
  StopAllCoroutines();
  UIManager::curUIType = UITYPE::GAMEPLAY;
}
