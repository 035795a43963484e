/*
 * Describes the coin top-up dialog as a tree of nodes: a hidden full-size root, a dim backdrop and
 * one popup with the balance, the reward and the video button. UITool::bind finds the widgets by
 * path, such as PopGroup/VideoGroup/VideoBtn, so a renamed or moved node needs the same change
 * there.
 */
#include "game/screens/level/UIToolLayout.h"

#include "engine/ui/Layout.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;

// The group sits on the outer panel and the button fills it, so the ready and greyed variants lie
// in one spot and swap by group alone.
Node VideoButton(const char* group, const char* button, const char* sprite, bool shown) {
  return Panel(group).At(TextAnchor::LowerCenter, 0, 60).Size(340, 120).Group(shown)
      .Child(Button(button, sprite).Sliced().Stretch().Children({
          Picture("Video", "icon_video").At(TextAnchor::MiddleLeft, 24, 0).Size(68, 68).NoRaycast(),
          LocalLabel("Label", "108216", "Watch").Stretch(90, 0, 10, 0).FontSize(44).Align(TextAnchor::MiddleCenter)
              .Material("Outline Brown"),
      }));
}

}  // namespace

Node UIToolLayout() {
  // PopGroup has its own group, since UITool animates it in and hides it apart from the root.
  // ToolFlag is 83 by 82 at scale 2, so it appears as 166 by 164; UITool::ShowUI sets the same
  // base size again and leaves the scale alone.
  return Panel("UITool").Stretch().Group(false).Children({
      Picture("Dim").Stretch().Color({0, 0, 0, 0.5f}),
      Picture("PopGroup", "panel_popup_purple").Sliced().Size(560, 620).Group().Children({
          Picture("Title", "ribbon_title").Sliced().At(TextAnchor::UpperCenter, 0, 60).Size(520, 130)
              .Child(LocalLabel("Label", "108217", "More coins").Stretch(0, 24, 0, 0).FontSize(48).Align(TextAnchor::MiddleCenter)
                         .Material("Outline Brown")),
          Button("CloseBtn", "btn_close").At(TextAnchor::UpperRight, 20, 20).Size(90, 90),
          Picture("Coins", "panel_dark").Sliced().At(TextAnchor::UpperCenter, 0, -110).Size(230, 70).Children({
              Picture("Icon", "icon_coin").At(TextAnchor::MiddleLeft, -10, 0).Size(76, 76),
              Label("CoinLabel", "").Stretch(64, 0, 10, 0).FontSize(38).Align(TextAnchor::MiddleCenter)
                  .Material("Outline Brown"),
          }),
          Picture("ToolFlag", "clear_gold_l").At(TextAnchor::MiddleCenter, 0, 40).Size(83, 82).Scale(2).NoRaycast(),
          Label("NumLabel", "+50").At(TextAnchor::MiddleCenter, 0, -80).Size(300, 80).FontSize(56)
              .Align(TextAnchor::MiddleCenter).Material("Outline Brown"),
          VideoButton("VideoGroup", "VideoBtn", "btn_orange", true),
          VideoButton("VideoNoGroup", "VideoNoBtn", "btn_grey", false),
      }),
  });
}
