/*
 * Types a label's text out by raising its visible-character limit in a coroutine, which is
 * restarted whenever a new text comes.
 */
#include "game/screens/level/TeleLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/platform/ExpandMethod.h"

void TeleLabel::ShowText(const std::string& targettext) {
  if (!curText) curText = gameObject().GetComponent<ui::Text>();
  if (!curText) return;
  TextContent = targettext;
  curText->horizontalOverflow = ui::HorizontalWrapMode::Wrap;
  ExpandMethod::SetLocalText(curText, targettext);
  int count = curText->characterCount();
  if (reveal_) StopCoroutine(reveal_);
  reveal_ = StartCoroutine(revealAll(count));
}

// A count of 3 steps the limit through 0, 1 and 2; the final -1 takes it off, so the whole text
// shows.
Routine TeleLabel::revealAll(int count) {
  for (int shown = 0; shown < count; ++shown) {
    curText->maxVisibleCharacters = shown;
    co_await WaitForSeconds(DeltaTime);
  }
  curText->maxVisibleCharacters = -1;
  reveal_ = {};
}
