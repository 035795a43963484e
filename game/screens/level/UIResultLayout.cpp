/*
 * Describes the screen shown at the end of a level as a tree of nodes: a full-size root, a dim
 * backdrop and two panels, one for a win and one for a loss. No game state is read here; the texts
 * are starting values, and the Group flags set what is visible at first. Where a place on the
 * screen has two variants, both are built in the same spot and one of them starts hidden, so the
 * screen class swaps them by group and moves nothing. Many node names repeat the field names of
 * UIResult, so rename the two together.
 */
#include "game/screens/level/UIResultLayout.h"

#include "engine/ui/Layout.h"
#include "game/screens/framework/LayoutParts.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;
using LayoutParts::LocalCaption;
using LayoutParts::VideoIcon;

// Name and text come by value and are moved into the node. The returned node can still be chained:
// WinPanel calls Stretch again on it to set the inset of the challenge title.
Node Caption(std::string name, std::string text, float size) {
  return FixedLabel(std::move(name), std::move(text)).Stretch().FontSize(size).Align(TextAnchor::MiddleCenter)
      .Material("Outline Brown");
}

// The caption is a parameter because callers differ in text, inset and material: the greyed
// variants leave out the brown outline that the ready ones carry.
Node VideoButton(const char* group, const char* button, const char* sprite, Node caption, bool shown) {
  return LayoutParts::VideoButton(group, button, sprite, shown, {VideoIcon("Video", 24, 64), std::move(caption)});
}

Node WinPanel() {
  // NormalTitle and ChaTitle share one position and size, so showing both would stack the ribbons.
  // The two x5 buttons inside Double form such a pair too. CollectGroup is 560 wide and holds a
  // 260 button at its left and a 270 panel at its right, which leaves 30 between them; widen one
  // and the gap goes first. SliderGroup is a sibling of PosTra, not its child, so the bar can be
  // shown while the trophy, coins and buttons are hidden.
  return Picture("VectoryGroup", "panel_popup").Sliced().Size(620, 760).Group().Children({
      Picture("NormalTitle", "ribbon_title_green").Sliced().At(TextAnchor::UpperCenter, 0, 60).Size(560, 130).Group()
          .Child(Label("LevelLabel", "LEVEL 1").Stretch(0, 24, 0, 0).FontSize(50).Align(TextAnchor::MiddleCenter)
                     .Material("Outline Brown")),
      Picture("ChaTitle", "ribbon_title_purple").Sliced().At(TextAnchor::UpperCenter, 0, 60).Size(560, 130).Group(false)
          .Child(Caption("Label", "DAILY CHALLENGE", 44).Stretch(0, 24, 0, 0)),
      Panel("PosTra").Stretch().Children({
          Picture("Trophy", "icon_trophy").At(TextAnchor::UpperCenter, 0, -110).Size(220, 220).NoRaycast(),
          Picture("CoinBar", "panel_dark").Sliced().At(TextAnchor::UpperRight, -34, -100).Size(176, 60).Children({
              Picture("CoinFlag", "icon_coin").At(TextAnchor::MiddleLeft, -16, 0).Size(72, 72).NoRaycast(),
              Label("CoinLabel", "0").Stretch(52, 0, 10, 0).FontSize(34).Align(TextAnchor::MiddleCenter)
                  .Material("Outline Brown"),
          }),
          Panel("Reward").At(TextAnchor::MiddleCenter, 0, -20).Size(300, 90).Children({
              Picture("Coin", "icon_coin").At(TextAnchor::MiddleLeft, 20, 0).Size(80, 80),
              Label("RewardLabel", "+15").At(TextAnchor::MiddleRight, 0, 0).Size(180, 90).FontSize(60)
                  .Align(TextAnchor::MiddleLeft).Material("Outline Brown"),
          }),
          Panel("CollectGroup").At(TextAnchor::LowerCenter, 0, 50).Size(560, 120).Group().Children({
              Button("CollectBtn", "btn_green").Sliced().At(TextAnchor::MiddleLeft, 0, 0).Size(260, 110)
                  .Child(LocalCaption("Label", "108110", "Collect", 40)),
              Panel("Double").At(TextAnchor::MiddleRight, 0, 0).Size(270, 110).Children({
                  VideoButton("DoubleVideoGroup", "DoubleCollectBtn", "btn_orange",
                              FixedLabel("Label", "x5").Stretch(70, 0, 0, 0).FontSize(46).Align(TextAnchor::MiddleCenter)
                                  .Material("Outline Brown"), true),
                  VideoButton("DoubleVideoNoGroup", "DoubleVideoNoBtn", "btn_grey",
                              FixedLabel("Label", "x5").Stretch(70, 0, 0, 0).FontSize(46).Align(TextAnchor::MiddleCenter),
                              false),
              }),
          }),
      }),
      Panel("SliderGroup").At(TextAnchor::LowerCenter, 0, 200).Size(520, 60).Group(false).Children({
          Slider("curSlider", "bar_frame", "bar_fill_green").Stretch(),
          Label("SliderText", "0%").Stretch().FontSize(32).Align(TextAnchor::MiddleCenter).Material("Outline Brown"),
      }),
  });
}

Node FailPanel() {
  // NormalGroup and ChaGroup fill the same 520 by 240 area, and FailReStarGroup and HomeGroup
  // share the bottom place at height 50. The video row is set 140 higher than that place, more
  // than the 110 the buttons there need, so the rows don't touch. FailStarGroup has its own group
  // inside NormalGroup, so the stars can be hidden while the percentage stays.
  return Picture("FailGroup", "panel_popup_orange").Sliced().Size(620, 800).Group(false).Children({
      Button("CloseBtn", "btn_close").At(TextAnchor::UpperRight, 20, 20).Size(90, 90),
      Picture("Title", "ribbon_title").Sliced().At(TextAnchor::UpperCenter, 0, 60).Size(560, 130)
          .Child(Label("FailNameFlag", "FAILED").Stretch(0, 24, 0, 0).FontSize(50).Align(TextAnchor::MiddleCenter)
                     .Material("Outline Brown")),
      Panel("NormalGroup").At(TextAnchor::UpperCenter, 0, -140).Size(520, 240).Group().Children({
          LocalLabel("ProgressCaption", "108111", "Progress").At(TextAnchor::UpperCenter, 0, 0).Size(520, 50)
              .FontSize(34).Align(TextAnchor::MiddleCenter).Color({0.55f, 0.36f, 0.2f, 1}),
          Label("ProgressLabel", "0%").At(TextAnchor::UpperCenter, 0, -50).Size(520, 90).FontSize(72)
              .Align(TextAnchor::MiddleCenter).Material("Outline Brown"),
          Panel("FailStarGroup").At(TextAnchor::LowerCenter, 0, 0).Size(260, 80).Group().Children({
              Picture("Star", "icon_star").At(TextAnchor::MiddleLeft, 20, 0).Size(72, 72),
              Label("StarLabel", "0").At(TextAnchor::MiddleRight, 0, 0).Size(150, 80).FontSize(52)
                  .Align(TextAnchor::MiddleLeft).Material("Outline Brown"),
          }),
      }),
      Panel("ChaGroup").At(TextAnchor::UpperCenter, 0, -140).Size(520, 240).Group(false).Children({
          Picture("Star", "icon_star").At(TextAnchor::MiddleLeft, 80, 0).Size(110, 110),
          Label("TargetStarLabel", "0/0").At(TextAnchor::MiddleRight, -40, 0).Size(280, 110).FontSize(64)
              .Align(TextAnchor::MiddleLeft).Material("Outline Brown"),
      }),
      Panel("VideosGroup").At(TextAnchor::LowerCenter, 0, 190).Size(420, 120).Group().Children({
          VideoButton("ReviveVideoGroup", "ReviveBtn", "btn_green",
                      Label("ReviveLabel", "REVIVE").Stretch(80, 0, 0, 0).FontSize(44).Align(TextAnchor::MiddleCenter)
                          .Material("Outline Brown"), true),
          VideoButton("ReviveVideoNoGroup", "ReviveVideoNoBtn", "btn_grey",
                      Label("ReviveLabel", "REVIVE").Stretch(80, 0, 0, 0).FontSize(44).Align(TextAnchor::MiddleCenter),
                      false),
      }),
      Panel("FailReStarGroup").At(TextAnchor::LowerCenter, 0, 50).Size(420, 110).Group()
          .Child(Button("RestartBtn", "btn_orange").Sliced().Stretch().Child(LocalCaption("Label", "100272", "RETRY", 40))),
      Panel("HomeGroup").At(TextAnchor::LowerCenter, 0, 50).Size(300, 110).Group(false)
          .Child(Button("HomeBtn", "btn_blue").Sliced().Stretch().Child(LocalCaption("Label", "104007", "Home", 40))),
  });
}

}  // namespace

Node UIResultLayout() {
  // The root starts hidden, so the win panel stays unseen although its own group starts shown; a
  // panel is visible when both its group and the root's are. Dim comes before the panels so that
  // they lie over it.
  return Panel("UIResult").Stretch().Group(false).Children({
      Picture("Dim").Stretch().Color({0, 0, 0, 0.6f}),
      WinPanel(),
      FailPanel(),
  });
}
