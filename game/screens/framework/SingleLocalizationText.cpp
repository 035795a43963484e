#include "game/screens/framework/SingleLocalizationText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/LanguageEvents.h"
#include "game/data/StrDictionary.h"
#include "game/platform/ExpandMethod.h"

void SingleLocalizationText::Awake() {
  LanguageEvents::LanguageChanged.Add([this](int) { Refresh(); }, this);
}

void SingleLocalizationText::Start() {
  if (!shown_) Refresh();
}

void SingleLocalizationText::OnDestroy() { LanguageEvents::LanguageChanged.RemoveAll(this); }

void SingleLocalizationText::Refresh() {
  shown_ = true;
  if (!text) text = gameObject().GetComponent<ui::Text>();
  ExpandMethod::SetLocalText(text, StrDictionary::GetDictionaryString(key, defaultMessage));
}
