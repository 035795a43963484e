/*
 * Looks the key up afresh at each showing, so the caption follows the language; the label is found
 * once and kept.
 */
#include "game/screens/framework/SingleLocalizationText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/StrDictionary.h"
#include "game/platform/ExpandMethod.h"

void SingleLocalizationText::show() {
  if (!text) text = gameObject().GetComponent<ui::Text>();
  ExpandMethod::SetLocalText(text, StrDictionary::GetDictionaryString(key, defaultMessage));
}
