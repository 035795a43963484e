/*
 * Describes the prop shop as a tree of named nodes and leaves all behaviour to the screen that
 * looks those nodes up. The dim layer comes first so that the panel is drawn over it. Inside the
 * panel the title, coin count, prop picture, description and buttons are stacked from top to
 * bottom.
 */
#include "game/meta/UIPopStoreLayout.h"

#include "engine/ui/Layout.h"
#include "game/screens/framework/LayoutParts.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;
using LayoutParts::Caption;
using LayoutParts::VideoIcon;

// Adds this pop-up's icon and FREE caption to the shared video button, so the green and grey
// versions differ only in names, sprite and the shown flag. The green one is built with true and
// the grey one with false, in the same 255 by 110 slot.
Node VideoButton(const char* group, const char* button, const char* sprite, bool shown) {
  return LayoutParts::VideoButton(group, button, sprite, shown,
                                  {VideoIcon("Video", 20, 60), Caption("Label", "FREE", 38).Stretch(70, 0, 0, 0)});
}

}  // namespace

Node UIPopStoreLayout() {
  // The captions "0" and "" only hold a place for the coin count and the description, while "100"
  // is fixed text not linked here to the amount charged. In the button row the two 255-wide halves
  // sit at opposite ends of 540, which leaves a gap of 540 - 510 = 30.
  return Panel("UIPopStore").Stretch().Group(false).Children({
      Picture("Dim").Stretch().Color({0, 0, 0, 0.6f}),
      Picture("PopGroup", "panel_popup").Sliced().Size(600, 640).Group(false).Children({
          Picture("Title", "ribbon_title").Sliced().At(TextAnchor::UpperCenter, 0, 56).Size(520, 120)
              .Child(Caption("Label", "PROPS", 48).Stretch(0, 22, 0, 0)),
          Button("CloseBtn", "btn_close").At(TextAnchor::UpperRight, 20, 20).Size(86, 86),
          Picture("Coins", "panel_dark").Sliced().At(TextAnchor::UpperCenter, 0, -90).Size(220, 70).Children({
              Picture("Icon", "icon_coin").At(TextAnchor::MiddleLeft, -10, 0).Size(76, 76).NoRaycast(),
              Caption("CoinLabel", "0", 36).Stretch(60, 0, 10, 0),
          }),
          Picture("ToolBg", "slot_prop").At(TextAnchor::UpperCenter, 0, -180).Size(170, 170).NoRaycast()
              .Child(Picture("BuyToolSp", "game_tips").At(TextAnchor::MiddleCenter).Size(120, 120).NoRaycast()),
          Label("DecLabel", "").At(TextAnchor::UpperCenter, 0, -365).Size(520, 70).FontSize(32)
              .Align(TextAnchor::MiddleCenter).Color({0.45f, 0.28f, 0.15f, 1}),
          Panel("Buttons").At(TextAnchor::LowerCenter, 0, 50).Size(540, 110).Children({
              Button("BuyBtn", "common_orange_btn_m").Sliced().At(TextAnchor::MiddleLeft).Size(255, 110).Children({
                  Picture("Coin", "icon_coin").At(TextAnchor::MiddleLeft, 22, 0).Size(60, 60).NoRaycast(),
                  Caption("Label", "100", 40).Stretch(70, 0, 0, 0),
              }),
              Panel("Video").At(TextAnchor::MiddleRight).Size(255, 110).Children({
                  VideoButton("FreeVideoGroup", "FreeVideoBtn", "btn_green", true),
                  VideoButton("FreeVideoNoGroup", "FreeVideoNoBtn", "btn_grey", false),
              }),
          }),
      }),
  });
}
