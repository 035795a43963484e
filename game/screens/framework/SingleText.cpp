/*
 * Sets the same text again at each showing, which lets SetLocalText() renew the font.
 */
#include "game/screens/framework/SingleText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/platform/ExpandMethod.h"

void SingleText::show() {
  if (!text) text = gameObject().GetComponent<ui::Text>();
  ExpandMethod::SetLocalText(text, defaultMessage);
}
