/*
 * Builds the shared pieces by chaining settings onto a new label, picture or panel, and hands back
 * the node for the caller to place in its own tree.
 */
#include "game/screens/framework/LayoutParts.h"

namespace LayoutParts {

using namespace ui::layout;
using ui::TextAnchor;

Node Caption(std::string name, std::string text, float size) {
  return Label(std::move(name), std::move(text)).Stretch().FontSize(size).Align(TextAnchor::MiddleCenter)
      .Material("Outline Brown");
}

Node LocalCaption(std::string name, std::string key, std::string text, float size) {
  return LocalLabel(std::move(name), std::move(key), std::move(text)).Stretch().FontSize(size)
      .Align(TextAnchor::MiddleCenter).Material("Outline Brown");
}

// NoRaycast lets a tap on the icon reach the button under it.
Node VideoIcon(std::string name, float x, float size) {
  return Picture(std::move(name), "icon_video").At(TextAnchor::MiddleLeft, x, 0).Size(size, size).NoRaycast();
}

// The shown state sits on the outer group, not on the button, so a whole button with its content
// is switched through one group.
Node VideoButton(std::string group, std::string button, std::string sprite, bool shown, std::vector<Node> content) {
  return Panel(std::move(group)).Stretch().Group(shown).Child(
      Button(std::move(button), std::move(sprite)).Sliced().Stretch().Children(std::move(content)));
}

}  // namespace LayoutParts
