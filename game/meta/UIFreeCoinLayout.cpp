/*
 * Builds the free-coin popup's tree: coin counter, offer, five-step ladder and a bottom row that
 * holds either the video buttons or the OK button with its clock. It sets starting texts and
 * positions, and UIFreeCoin finds the nodes by path and updates them, so names and nesting must
 * match its bind.
 */
#include "game/meta/UIFreeCoinLayout.h"

#include "engine/ui/Layout.h"
#include "game/screens/framework/LayoutParts.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;
using LayoutParts::kBrown;
using LayoutParts::Caption;
using LayoutParts::VideoIcon;

// The ladder's steps: a coin at each of the first four marks, the box at the end.
Node Steps() {
  // The x values are offsets from the centre of the 500-wide ladder and are unevenly spaced: 78,
  // 88, 78, then 102 to the box. UIFreeCoin places the star with FreeCoinRules::MarkerX, so those
  // positions and these marks have to agree. Names come from the whole part of x, such as Step-122
  // and Step44, so two marks must not share it. A 56-high coin at y 56 reaches down to 28, clear
  // of the bar's top at 20.
  std::vector<Node> marks;
  for (float x : {-122.f, -44.f, 44.f, 122.f})
    marks.push_back(Picture("Step" + std::to_string(int(x)), "icon_coin").At(TextAnchor::MiddleCenter, x, 56)
                        .Size(56, 56).NoRaycast());
  // The box has a group of its own because it is hidden once the offer closes, and its position is
  // where the reward screen is told to open from.
  marks.push_back(Panel("BoxGroup").At(TextAnchor::MiddleCenter, 224, 62).Size(96, 96).Group()
                      .Child(Picture("Box", "icon_gift").Stretch().NoRaycast()));
  return Panel("Steps").Stretch().Children(std::move(marks));
}

// Both variants name their text VideoLabel, and UIFreeCoin looks it up under each. FREE(5/5)
// stands until the first UpdateInfo.
Node VideoButton(const char* group, const char* button, const char* sprite) {
  return LayoutParts::VideoButton(
      group, button, sprite, false,
      {VideoIcon("Icon", 22, 70), Caption("VideoLabel", "FREE(5/5)", 40).Stretch(90, 0, 10, 0)});
}

}  // namespace

// OkGroup's -70 margins widen the 380 row to 520, giving room for the 260-wide text, a 40 gap and
// the 220-wide button. The offer text names 60 coins as plain words, while the payout uses
// GameDefine::FreeCoinVideoNum, so a new amount must be changed in both and in the translations of
// that key.
Node UIFreeCoinLayout() {
  return Panel("UIFreeCoin").Stretch().Group(false).Children({
      Picture("Dim").Stretch().Color({0, 0, 0, 0.6f}),
      Picture("PopGroup", "panel_popup").Sliced().At(TextAnchor::MiddleCenter, 0, 0).Size(640, 720).Group().Children({
          Picture("Title", "ribbon_title").Sliced().At(TextAnchor::UpperCenter, 0, 56).Size(540, 124)
              .Child(LocalLabel("Label", "108211", "FREE COINS").Stretch(0, 22, 0, 0).FontSize(48).Align(TextAnchor::MiddleCenter)
                         .Material("Outline Brown")),
          Button("CloseBtn", "btn_close").At(TextAnchor::UpperRight, 24, 24).Size(92, 92),
          Picture("Coins", "panel_dark").Sliced().At(TextAnchor::UpperCenter, 0, -84).Size(240, 72).Children({
              Picture("CoinTra", "icon_coin").At(TextAnchor::MiddleLeft, -10, 0).Size(80, 80),
              Label("CoinLabel", "0").Stretch(70, 0, 10, 0).FontSize(38).Align(TextAnchor::MiddleCenter)
                  .Material("Outline Brown"),
          }),
          Picture("CoinFlag", "clear_gold_l").At(TextAnchor::MiddleCenter, 0, 110).Size(150, 150).PreserveAspect()
              .NoRaycast(),
          LocalLabel("Offer", "108212", "Watch a video for 60 coins").At(TextAnchor::MiddleCenter, 0, 10).Size(540, 50)
              .FontSize(32).Align(TextAnchor::MiddleCenter).Color(kBrown),
          Panel("Ladder").At(TextAnchor::MiddleCenter, 0, -110).Size(500, 40).Children({
              Slider("SliderSp", "bar_frame", "bar_fill_yellow").Stretch(),
              Steps(),
              Picture("MoveFlagTra", "icon_star").At(TextAnchor::MiddleCenter, 224, 2).Size(54, 54).NoRaycast(),
          }),
          Panel("Buttons").At(TextAnchor::LowerCenter, 0, 50).Size(380, 120).Children({
              Panel("VideosGroup").Stretch().Group().Children({
                  VideoButton("FreeVideoGroup", "FreeVideoBtn", "btn_orange"),
                  VideoButton("FreeVideoNoGroup", "FreeVideoNoBtn", "btn_grey"),
              }),
              Panel("OkGroup").Stretch(-70, 0, -70, 0).Group(false).Children({
                  LocalLabel("Next", "108215", "More coins in").At(TextAnchor::UpperLeft, 0, 0).Size(260, 56).FontSize(32)
                      .Align(TextAnchor::MiddleCenter).Color(kBrown),
                  Picture("Clock", "panel_dark").Sliced().At(TextAnchor::LowerLeft, 10, 0).Size(240, 64)
                      .Child(Caption("TimeLabel", "00:00:00", 38)),
                  Button("OkBtn", "btn_green").Sliced().At(TextAnchor::MiddleRight, 0, 0).Size(220, 110)
                      .Child(LocalLabel("Label", "108011", "OK").Stretch().FontSize(46).Align(TextAnchor::MiddleCenter)
                                 .Material("Outline Brown")),
              }),
          }),
      }),
  });
}
