/*
 * Works out the rating prompt's next state and the effects that go with it. It keeps no state
 * itself: the caller carries out the Step, stores its next, and passes that to the following call.
 */
#include "game/meta/RateRules.h"

RateRules::Step RateRules::Next(int state, Action action) {
  switch (action) {
    case Action::Yeah:
      if (state == Question) return {.next = YeahSwitching, .storeAsked = true, .shrinkPanel = 1};
      break;
    case Action::NotReally:
      if (state == Question) return {.next = NotReallySwitching, .storeAsked = true, .shrinkPanel = 1};
      break;
    // The state remembers the answer while the question shrinks, so this picks the panel: Yeah in
    // state 0 gives 1, and SwitchDone then gives 3 and shows panel 2.
    case Action::SwitchDone:
      if (state == YeahSwitching) return {.next = RatePanel, .showPanel = 2};
      if (state == NotReallySwitching) return {.next = ThanksPanel, .showPanel = 3};
      break;
    case Action::Rate:
      if (state == RatePanel) return {.next = Closing, .openRatingPage = true, .close = true, .shrinkPanel = 2};
      break;
    case Action::Cancel:
      if (state == Question) return {.next = Closing, .close = true, .shrinkPanel = 1};
      if (state == RatePanel) return {.next = Closing, .close = true, .shrinkPanel = 2};
      if (state == ThanksPanel) return {.next = Closing, .close = true, .shrinkPanel = 3};
      // During a panel switch: close at once; the switch that ends later shows nothing.
      if (state == YeahSwitching || state == NotReallySwitching) return {.next = Closing, .close = true};
      break;
  }
  // A repeated tap ends here with no effects. Closing is final, as no action leads out of it.
  return {.next = state};
}
