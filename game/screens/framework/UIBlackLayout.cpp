/*
 * Builds a row of equal strips that together span slightly more than 720 units.
 */
#include "game/screens/framework/UIBlackLayout.h"

#include "engine/ui/Layout.h"

using namespace ui::layout;
using ui::TextAnchor;

Node UIBlackLayout() {
  std::vector<Node> strips;
  // 720 / 8 is 90; the unit added below makes each strip 91 wide and the row 728.
  const float width = 720.0f / kBlackStrips;
  for (int i = 0; i < kBlackStrips; ++i)
    strips.push_back(Picture("Strip" + std::to_string(i), "white").Size(width + 1, 1300).Color({0.05f, 0.04f, 0.08f, 1}));
  return Panel("UIBlack").Stretch().Group(false).Child(
      Panel("Panel").Stretch().Row(0, TextAnchor::UpperCenter).Children(std::move(strips)));
}
