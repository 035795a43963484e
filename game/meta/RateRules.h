#pragma once

// The rating prompt's panels as a state machine. States: 0 the question, 1 "yes" pressed and
// the question shrinking, 2 "no" pressed and the question shrinking, 3 the rate panel, 4 the
// thank-you panel, 5 closing. Either answer stores that the player was asked; closing without
// an answer does not, so the prompt returns at the next eligible level.
struct RateRules {
  enum class Action { Yeah, NotReally, SwitchDone, Rate, Cancel };
  static constexpr int Question = 0, YeahSwitching = 1, NotReallySwitching = 2, RatePanel = 3, ThanksPanel = 4,
                       Closing = 5;
  // The panels: 1 the question, 2 the rate panel, 3 the thank-you panel; 0 none.
  struct Step {
    int next;
    bool storeAsked = false;
    bool openRatingPage = false;
    bool close = false;     // fade the screen out and close it (the win sequence goes on)
    int shrinkPanel = 0;    // the panel that shrinks away
    int showPanel = 0;      // the panel that pops in
  };
  // What an action does in a state; an action that means nothing there keeps the state.
  static Step Next(int state, Action action);
};
