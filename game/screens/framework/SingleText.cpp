#include "game/screens/framework/SingleText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/LanguageEvents.h"
#include "game/platform/ExpandMethod.h"

void SingleText::Awake() {
  LanguageEvents::LanguageChanged.Add([this](int) { Refresh(); }, this);
}

void SingleText::Start() {
  if (!shown_) Refresh();
}

void SingleText::OnDestroy() { LanguageEvents::LanguageChanged.RemoveAll(this); }

void SingleText::Refresh() {
  shown_ = true;
  if (!text) text = gameObject().GetComponent<ui::Text>();
  ExpandMethod::SetLocalText(text, defaultMessage);
}
