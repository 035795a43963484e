/*
 * Builds the node tree of the lesson overlay through chained layout calls, with a separate group
 * for the arrow, the hand, the double finger and the bubble so that each can be shown by itself.
 * The two hand poses share one parent, so moving FingerTra moves both.
 */
#include "game/screens/level/UItoturialLayout.h"

#include "engine/ui/Layout.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;

// Alpha starts at 0, so a pose stays invisible until its colour is raised. The second pose, at
// scale 0.86, is drawn about 103 units wide (120 x 0.86).
Node Hand(const char* name, float scale, float lift) {
  return Picture(name, "icon_hand").At(TextAnchor::UpperCenter, 0, lift).Size(120, 120).Scale(scale).NoRaycast()
      .Color({1, 1, 1, 0});
}

}  // namespace

Node UItoturialLayout() {
  // TipsGroup has equal minimum and maximum anchors, so it keeps its 640 by 160 size on any screen
  // and grows upward from 75.5% of the height.
  return Panel("UItoturial").Stretch().Group(false).Children({
      Picture("MaskImage").Stretch().Color({0, 0, 0, 0.7f}).NoRaycast(),
      Panel("DirGroup").Stretch().Group(false).Child(
          Picture("DirFlag", "bar_fill_green").Sliced().Size(63, 200).Color({1, 1, 1, 0.85f}).NoRaycast().Child(
              Picture("Head", "guide_arrow_head").At(TextAnchor::LowerCenter, 0, -40).Size(96, 80).NoRaycast())),
      Panel("FingerGroup").Stretch().Group(false).Child(
          Panel("FingerTra").Size(120, 120).Pivot({0.5f, 1}).Children({
              Hand("Finger1", 1.0f, 0),
              Hand("Finger2", 0.86f, 10),
          })),
      Panel("DoubleFingerGroup").Stretch().Group(false).Child(
          Picture("DoubleFinger", "icon_hand").Size(120, 120).NoRaycast()),
      // The bubble stands on its anchor line, above the object or the box it talks about.
      Panel("TipsGroup").Anchors({0.5f, 0.755f}, {0.5f, 0.755f}).Pivot({0.5f, 0}).Size(640, 160).Group(false).Children({
          Picture("Bubble", "panel_card").Sliced().Stretch().NoRaycast(),
          Label("TipsLabel", "").Stretch(24, 12, 24, 12).FontSize(34).BestFit(22, 34).Align(TextAnchor::MiddleCenter)
              .Color({0.35f, 0.22f, 0.12f, 1}),
      }),
  });
}
