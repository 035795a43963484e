/*
 * Chooses the painter for a sprite from its source text. "emoji:" sources go to the icon painter,
 * "draw:" sources are looked up by name in a table.
 */
#include "Painters.h"

#include <map>
#include <stdexcept>

Canvas PaintSprite(const SpriteSpec& entry, const PaintContext& context) {
  // Built on the first call and then reused. A new painter must be entered here before the list
  // can name it.
  static const std::map<std::string, Painter> painters = {
      {"button", PaintButton},   {"round_button", PaintRoundButton}, {"panel", PaintPanel},
      {"ribbon", PaintRibbon},   {"bar_frame", PaintBarFrame},       {"bar_fill", PaintBarFill},
      {"badge", PaintBadge},     {"tab", PaintTab},                  {"toggle", PaintToggle},
      {"knob", PaintKnob},       {"cell", PaintCell},                {"white", PaintWhite},
      {"star", PaintStar},       {"gift", PaintGift},                {"wheel", PaintWheel},
      {"pointer", PaintPointer}, {"glow", PaintGlow},                {"rays", PaintRays},
      {"sparkle", PaintSparkle}, {"praise", PaintPraise},            {"title", PaintTitle},
      {"background", PaintBackground}, {"thumb", PaintThumb},      {"arrow", PaintArrow},
      {"gauge", PaintGauge},
  };
  if (entry.source.rfind("emoji:", 0) == 0) return PaintEmoji(entry, context);
  if (entry.source.rfind("draw:", 0) == 0) {
    auto it = painters.find(entry.source.substr(5));
    if (it != painters.end()) return it->second(entry, context);
  }
  // Reached by an unknown prefix and by a "draw:" name absent from the table alike.
  throw std::runtime_error("sprite " + entry.name + " (line " + std::to_string(entry.line) + "): unknown source " +
                           entry.source);
}
