/*
 * Steers the rating prompt through its three panels. The buttons turn into actions for act, which
 * asks RateRules::Next what follows from the current State and then carries out the step: saving,
 * opening the rating page, switching panels or closing. CloseUI hands over to the next win step,
 * and closed_ limits that to once per showing.
 */
#include "game/meta/UIRate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "game/core/LevelState.h"
#include "game/meta/RateRules.h"
#include "game/meta/UIRateLayout.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/Platform.h"
#include "game/screens/framework/ScreenBinder.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/WinSteps.h"

namespace {

using Action = RateRules::Action;

}  // namespace

UIRate* UIRate::Create(GameObject* root) { return UIRateLayout().Build(root)->AddComponent<UIRate>(); }

UIRate* UIRate::Get() { return dynamic_cast<UIRate*>(UIBase::ScreenOf(UITYPE::RATE)); }

void UIRate::Awake() {
  UIBase::Awake();
  // The paths must match UIRateLayout letter for letter, including "SumbitBtn".
  ScreenBinder screen(gameObject());
  Group1 = screen.Group("Group1");
  Group2 = screen.Group("Group2");
  Group3 = screen.Group("Group3");
  screen.Button("Group1/YeahBtn", [this] { OnClickYeah(); });
  screen.Button("Group1/NotReallyBtn", [this] { OnClickNotReally(); });
  screen.Button("Group1/CloseBtn", [this] { OnClickCancle(); });
  screen.Button("Group2/SumbitBtn", [this] { OnClickRate(); });
  screen.Button("Group2/SubCloseBtn", [this] { OnClickCancle(); });
  screen.Button("Group3/OkBtn", [this] { OnClickCancle(); });
}

// Any number other than 1 to 3 gives null, which act takes as no panel to animate.
ui::CanvasGroup* UIRate::panel(int number) const {
  switch (number) {
    case 1: return Group1;
    case 2: return Group2;
    case 3: return Group3;
    default: return nullptr;
  }
}

void UIRate::ShowUI() {
  UIBase::ShowUI();
  // Must be cleared on each showing, or CloseUI would return early and the win sequence would
  // stop. It starts out true, so a close before the first showing does not advance the sequence.
  closed_ = false;
  State = RateRules::Question;
  // The last showing may have ended on a different panel, so all three are hidden before the
  // question appears.
  for (ui::CanvasGroup* group : {Group1, Group2, Group3}) SetGroupState(group, false);
  ShowAnima(Group1, true);
}

void UIRate::OnClickYeah() {
  ButtonSound();
  act(int(Action::Yeah));
}

void UIRate::OnClickNotReally() {
  ButtonSound();
  act(int(Action::NotReally));
}

void UIRate::OnClickRate() {
  ButtonSound();
  act(int(Action::Rate));
}

void UIRate::OnClickCancle() {
  ButtonSound();
  act(int(Action::Cancel));
}

void UIRate::act(int action) {
  RateRules::Step step = RateRules::Next(State, Action(action));
  // State moves on before the animations start, so a second tap during a shrink is judged by the
  // new state.
  State = step.next;
  if (step.storeAsked) PrefsManager::SetRateState();
  if (step.openRatingPage) Platform::Rating();
  if (step.close) {
    ShowAlphaAnima(CurGroup, false);
    // Closing waits for the panel to finish shrinking; with no panel to shrink it happens at once.
    if (ui::CanvasGroup* shrinking = panel(step.shrinkPanel)) ShowAnima(shrinking, false, [this] { CloseUI(); });
    else CloseUI();
    return;
  }
  if (ui::CanvasGroup* shrinking = panel(step.shrinkPanel))
    ShowAnima(shrinking, false, [this] {
      // A switch takes two steps: the old panel shrinks, then SwitchDone tells which panel to
      // show, so the two do not overlap.
      RateRules::Step done = RateRules::Next(State, Action::SwitchDone);
      State = done.next;
      if (ui::CanvasGroup* next = panel(done.showPanel)) ShowAnima(next, true);
    });
}

void UIRate::CloseUI() {
  UIBase::CloseUI();
  if (closed_) return;  // a shrink and a fade may both end in a close
  closed_ = true;
  UIManager* screens = UIManager::Instance();
  int level = LevelState::Current().CurLevel;
  // Without a UIManager the sequence goes straight to the result screen.
  ShowWinStep(screens ? screens->WinScreenAfterRate(level) : UIManager::WinScreen::Result);
}
