/*
 * Builds the node tree of the start pop-up: a dimmed backdrop with one panel on it holding the
 * title, the goal, the star count and the play button. UIChaStart finds its parts by paths such as
 * "PopGroup/Target/StarLabel", so names and nesting must change together with its Awake.
 */
#include "game/meta/UIChaStartLayout.h"

#include "engine/ui/Layout.h"
#include "game/screens/framework/LayoutParts.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;
using LayoutParts::kBrown;

}  // namespace

Node UIChaStartLayout() {
  // "Dim" comes first so that it lies under the panel. The star takes 30 to 140 from the left of
  // "Target", and "StarLabel" starts at 150 to clear it. Its "0" stands until ShowUI writes the
  // real target.
  return Panel("UIChaStart").Stretch().Group(false).Children({
      Picture("Dim").Stretch().Color({0, 0, 0, 0.6f}),
      Picture("PopGroup", "panel_popup").Sliced().At(TextAnchor::MiddleCenter, 0, 40).Size(600, 620).Group().Children({
          Picture("Title", "ribbon_title_green").Sliced().At(TextAnchor::UpperCenter, 0, 56).Size(540, 124)
              .Child(Label("Label", "DAILY CHALLENGE").Stretch(0, 22, 0, 0).FontSize(44)
                         .Align(TextAnchor::MiddleCenter).Material("Outline Brown")),
          Label("Goal", "Collect the stars before the time runs out").At(TextAnchor::UpperCenter, 0, -90)
              .Size(500, 100).FontSize(34).Align(TextAnchor::MiddleCenter).Color(kBrown),
          Picture("Target", "panel_inner").Sliced().At(TextAnchor::MiddleCenter, 0, 10).Size(340, 150).Children({
              Picture("StarFlag", "icon_star").At(TextAnchor::MiddleLeft, 30, 0).Size(110, 110).NoRaycast(),
              Label("StarLabel", "0").Stretch(150, 0, 20, 0).FontSize(80).Align(TextAnchor::MiddleCenter)
                  .Material("Outline Brown"),
          }),
          Button("PlayBtn", "btn_green").Sliced().At(TextAnchor::LowerCenter, 0, 50).Size(320, 110).Child(
              LocalLabel("Label", "100044", "PLAY").Stretch().FontSize(50).Align(TextAnchor::MiddleCenter)
                  .Material("Outline Brown")),
      }),
  });
}
