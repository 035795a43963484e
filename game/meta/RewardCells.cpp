/*
 * Builds the layout row of reward cells for the box screens. RewardShow finds the cells again by
 * their "Cell" names, so names and order must stay in step with the reward list.
 */
#include "game/meta/RewardCells.h"

#include "engine/ui/Layout.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;

Node Cell(int index, const char* icon) {
  return Picture("Cell" + std::to_string(index), "slot_prop").Sliced().Size(118, 150).LayoutSize(118, 150).Group()
      .Children({
          Picture("Icon", icon).At(TextAnchor::UpperCenter, 0, -10).Size(88, 88).NoRaycast(),
          Label("Num", "+ 1").At(TextAnchor::LowerCenter, 0, 4).Size(118, 48).FontSize(34)
              .Align(TextAnchor::MiddleCenter).Material("Outline Brown"),
      });
}

}  // namespace

// Five cells 118 wide take 590 of the 660, which leaves 70 for spacing.
Node RewardCells(const char* name) {
  return Panel(name).Size(660, 160).Row(12).Group(false).Children({
      Cell(0, "icon_shake"),
      Cell(1, "icon_freeze"),
      Cell(2, "icon_hint"),
      Cell(3, "icon_undo"),
      Cell(4, "icon_coin"),
  });
}
