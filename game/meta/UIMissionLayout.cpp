/*
 * Describes the missions screen as a tree of nodes, without any behaviour. Row makes the template
 * mission row, and UIMissionLayout places it in a scrolling column inside the popup. UIMission
 * finds nodes by their path and clones the row, so a renamed or moved node must be changed there
 * too.
 */
#include "game/meta/UIMissionLayout.h"

#include "engine/ui/Layout.h"
#include "game/screens/framework/LayoutParts.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;
using LayoutParts::kBrown;
using LayoutParts::Caption;
using LayoutParts::LocalCaption;

// NormalGroup and FinishGroup both stretch over the whole card and stand for two states of the
// row; FinishGroup starts switched off. RewardGroup and ClaimGroup share the right edge in the
// same way, with ClaimGroup off at first, so each pair needs only one side visible at a time.
Node Row() {
  // The height of 170 is also part of the 184 per row that UIMission::ShowUI uses to size the
  // scroll content. Change it there as well, or the content will end too early or too late.
  return Picture("Mission00", "panel_card").Sliced().Size(600, 170).LayoutSize(600, 170).Children({
      Panel("NormalGroup").Stretch().Group().Children({
          Picture("Icon", "icon_mission").At(TextAnchor::MiddleLeft, 18, 10).Size(84, 84).NoRaycast(),
          Label("NameLabel", "").At(TextAnchor::UpperLeft, 118, -12).Size(300, 48).FontSize(34)
              .Align(TextAnchor::MiddleLeft).Color(kBrown).BestFit(22, 34),
          Label("DecLabel", "").At(TextAnchor::UpperLeft, 118, -60).Size(300, 44).FontSize(24)
              .Align(TextAnchor::MiddleLeft).Color(kBrown).BestFit(16, 24),
          Panel("Bar").At(TextAnchor::LowerLeft, 118, 18).Size(300, 40).Children({
              Slider("SliderSp", "bar_frame", "bar_fill_green").Stretch(),
              Caption("ProgressLabel", "0/0", 26),
          }),
          Panel("RewardGroup").At(TextAnchor::MiddleRight, -18, 0).Size(150, 120).Group().Children({
              Picture("rewardIcon", "icon_coin").At(TextAnchor::MiddleCenter, 0, 18).Size(72, 72).NoRaycast(),
              Label("rewardLabel", "0").At(TextAnchor::LowerCenter, 0, 0).Size(150, 44).FontSize(32)
                  .Align(TextAnchor::MiddleCenter).Material("Outline Brown"),
          }),
          Panel("ClaimGroup").At(TextAnchor::MiddleRight, -14, 0).Size(158, 120).Group(false).Children({
              Button("CollectBtn", "btn_green").Sliced().Stretch().Children({
                  Picture("CollectSp", "icon_coin").At(TextAnchor::MiddleLeft, 10, 16).Size(54, 54).NoRaycast(),
                  Label("ClaimrewardLabel", "0").At(TextAnchor::MiddleRight, -10, 16).Size(84, 50).FontSize(32)
                      .Align(TextAnchor::MiddleCenter).Material("Outline Brown"),
                  LocalCaption("Claim", "108303", "Claim", 30).Stretch(0, 8, 0, 70),
              }),
          }),
      }),
      Panel("FinishGroup").Stretch().Group(false).Children({
          Picture("Check", "icon_check").At(TextAnchor::MiddleRight, -40, 0).Size(96, 96).NoRaycast(),
          Label("FinishTitle", "").At(TextAnchor::MiddleLeft, 40, 0).Size(400, 60).FontSize(34)
              .Align(TextAnchor::MiddleLeft).Color(kBrown).BestFit(22, 34),
      }),
  });
}

}  // namespace

// UIMission binds its fields under "PopGroup/", and reaches the rows through
// "View/Viewport/ViewContent", where the Viewport level comes from Scroll and not from a node
// named here. The column gap of 14 and the two paddings of 15 also go into the content height
// UIMission computes, so they must change together.
Node UIMissionLayout() {
  // The root group starts off, so building the screen does not show it. Inside the popup the parts
  // are stacked by offset from the top edge: the coins at 84, the bar at 186 and the list at 268.
  // The list is 716 high and so ends at 984, within the panel's 1010. TargetFlagGroup is shifted
  // 70 to the right so that the box projects past the end of the bar.
  return Panel("UIMission").Stretch().Group(false).Children({
      Picture("Dim").Stretch().Color({0, 0, 0, 0.6f}),
      Picture("PopGroup", "panel_popup").Sliced().At(TextAnchor::MiddleCenter, 0, 40).Size(660, 1010).Group().Children({
          Picture("Title", "ribbon_title_purple").Sliced().At(TextAnchor::UpperCenter, 0, 56).Size(560, 124)
              .Child(LocalCaption("Label", "108105", "Missions", 48).Stretch(0, 22, 0, 0)),
          Button("CloseBtn", "btn_close").At(TextAnchor::UpperRight, 24, 24).Size(92, 92),
          Picture("Coins", "panel_dark").Sliced().At(TextAnchor::UpperCenter, 0, -84).Size(240, 72).Children({
              Picture("CoinFlag", "icon_coin").At(TextAnchor::MiddleLeft, -10, 0).Size(80, 80),
              Label("CoinLabel", "0").Stretch(70, 0, 10, 0).FontSize(38).Align(TextAnchor::MiddleCenter)
                  .Material("Outline Brown"),
          }),
          Panel("Target").At(TextAnchor::UpperCenter, -30, -186).Size(480, 56).Children({
              Slider("TargetSlider", "bar_frame", "bar_fill_yellow").Stretch(),
              Caption("TargetLabel", "0/0", 30),
              Panel("TargetFlagGroup").At(TextAnchor::MiddleRight, 70, 4).Size(100, 100).Group()
                  .Child(Picture("Box", "icon_gift").Stretch().NoRaycast()),
          }),
          Scroll("View", Panel("ViewContent").Column(14).Padding(0, 0, 15, 15).Child(Row()))
              .At(TextAnchor::UpperCenter, 0, -268).Size(620, 716),
      }),
  });
}
