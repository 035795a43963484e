/*
 * Builds the node tree of the overlay as sibling groups, one or more for each stage, which start
 * hidden so that the screen code can switch stages by group state. The node names act as an
 * interface: UIBonusTime looks parts up by path, for example MofaGroup/MofaTra, so a rename or a
 * move here must be matched there.
 */
#include "game/screens/level/UIBonusTimeLayout.h"

#include "engine/ui/Layout.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;

// The shown flag sits on the outer group, while the picture inside has its own name. The code can
// thus hide a banner by its group and scale the ribbon alone, as it does with BonusFlagGroup and
// Flag.
Node Banner(const char* group, const char* name, const char* sprite, const char* text, bool shown) {
  return Panel(group).Stretch().Group(shown).Child(
      Picture(name, sprite).Sliced().At(TextAnchor::MiddleCenter, 0, 260).Size(560, 150)
          .Child(Label("Label", text).Stretch(0, 26, 0, 0).FontSize(62).Align(TextAnchor::MiddleCenter)
                     .Material("Outline Brown")));
}

}  // namespace

// The wand stands at 0, 135 and the booster wand at 0, 117, the same points UIBonusTime resets
// them to, so change both places together. The 10 by 10 panels serve as points: the effects sit on
// them and the wand flies to Star. BonusFlagGroup is marked shown, but its parent BonusGroup
// starts hidden.
Node UIBonusTimeLayout() {
  return Panel("UIBonusTime").Stretch().Group(false).Children({
      Panel("LoadGroup").Stretch().Group(false).Children({
          Picture("Dim").Stretch().Color({0, 0, 0, 0.55f}),
          Picture("Panel", "panel_card").Sliced().Size(420, 160)
              .Child(Label("Label", "Loading...").Stretch().FontSize(48).Align(TextAnchor::MiddleCenter)
                         .Color({0.4f, 0.26f, 0.14f, 1})),
      }),
      Panel("MofaGroup").Stretch().Group(false).Children({
          Picture("Dim").Stretch().Color({0, 0, 0, 0.55f}),
          Picture("MofaTra", "icon_wand").At(TextAnchor::MiddleCenter, 0, 135).Size(240, 240).NoRaycast(),
          Panel("MofaFx").At(TextAnchor::MiddleCenter, 0, 135).Size(10, 10),
      }),
      Picture("PopGroup", "panel_popup_purple").Sliced().At(TextAnchor::MiddleCenter, 0, -170).Size(600, 330)
          .Group(false).Children({
              Label("InfoLabel", "").At(TextAnchor::UpperCenter, 0, -40).Size(540, 120).FontSize(36)
                  .Align(TextAnchor::MiddleCenter).Material("Outline Brown"),
              Panel("BtnGroup").At(TextAnchor::LowerCenter, 0, 40).Size(320, 110).Group(false)
                  .Child(Button("CollectBtn", "btn_green").Sliced().Stretch()
                             .Child(Label("Label", "Use").Stretch().FontSize(48).Align(TextAnchor::MiddleCenter)
                                        .Material("Outline Brown"))),
          }),
      Panel("BuffGroup").Stretch().Group(false).Children({
          Picture("BuffMofaTra", "prop_select_mofabang").At(TextAnchor::MiddleCenter, 0, 117).Size(220, 220)
              .NoRaycast(),
          Panel("buffFx").At(TextAnchor::MiddleCenter, 0, 117).Size(10, 10),
      }),
      Panel("BonusGroup").Stretch().Group(false).Children({
          Banner("BonusFlagGroup", "Flag", "ribbon_title_purple", "BONUS TIME!", true),
          Banner("VictoryGroup", "Victory", "ribbon_title_green", "VICTORY!", false),
          Panel("Fx").At(TextAnchor::MiddleCenter, 0, 260).Size(10, 10),
          Panel("VictoryFx").At(TextAnchor::MiddleCenter, 0, 260).Size(10, 10),
      }),
      Panel("Star").At(TextAnchor::UpperLeft, 120, -80).Size(10, 10),
  });
}
