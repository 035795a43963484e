/*
 * Redraws an element on each language change, and at Start only if Refresh() has not run before;
 * the subclass's show() does the drawing.
 */
#include "game/screens/framework/LanguageFollower.h"

#include "game/core/LanguageEvents.h"

void LanguageFollower::Awake() {
  LanguageEvents::LanguageChanged.Add([this](int) { Refresh(); }, this);
}

void LanguageFollower::Start() {
  if (!shown_) Refresh();
}

void LanguageFollower::OnDestroy() { LanguageEvents::LanguageChanged.RemoveAll(this); }

void LanguageFollower::Refresh() {
  shown_ = true;
  show();
}
