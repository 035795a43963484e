/*
 * Builds the wheel screen: a turning part holding the art and the prize sectors, a fixed pointer,
 * and a button area shared by three groups. UISpin binds the nodes by name, turns "SpinTra" and
 * shows one button group at a time. The sector count and angle come from SpinRules, so the layout
 * follows the rules used for the draw.
 */
#include "game/meta/UISpinLayout.h"

#include "engine/ui/Layout.h"
#include "game/meta/SpinRules.h"
#include "game/screens/framework/LayoutParts.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;
using LayoutParts::kBrown;
using LayoutParts::Caption;
using LayoutParts::VideoIcon;

Node Sector(int i) {
  // Each sector is a small panel on the wheel's centre, with its icon 160 and its number 82 above
  // that point. Turning the panel therefore swings both round the wheel at a fixed radius. Nothing
  // here turns the sectors apart.
  return Panel("Item" + std::to_string(i)).At(TextAnchor::MiddleCenter).Size(10, 10).Children({
      Picture("FlagSp", "game_tips").At(TextAnchor::MiddleCenter, 0, 160).Size(90, 90).NoRaycast(),
      Label("NumLabel", "1").At(TextAnchor::MiddleCenter, 0, 82).Size(110, 44).FontSize(34)
          .Align(TextAnchor::MiddleCenter).Material("Outline Brown").NoRaycast(),
  });
}

Node Wheel() {
  // The art is turned half a sector against the prize items, 22.5 degrees for eight sectors. It is
  // a child of the wheel, so it keeps that offset while the wheel spins.
  std::vector<Node> parts{Picture("WheelArt", "spin_wheel").Stretch().Rotate(SpinRules::SectorDegrees / 2).NoRaycast()};
  for (int i = 0; i < SpinRules::Sectors; ++i) parts.push_back(Sector(i));
  return Panel("SpinTra").At(TextAnchor::MiddleCenter, 0, 90).Size(500, 500).Children(std::move(parts));
}

Node VideoButton(const char* group, const char* button, const char* sprite) {
  // Both video buttons start hidden; UISpin picks one when it knows whether a video is ready.
  return LayoutParts::VideoButton(group, button, sprite, false,
                                  {VideoIcon("Icon", 22, 70), Caption("Label", "SPIN", 44).Stretch(90, 0, 0, 0)});
}

}  // namespace

Node UISpinLayout() {
  // The pointer is a sibling of the wheel, so it stays still. The wheel's top edge is at 90 + 250
  // = 340 and the pointer reaches from 305 to 415, overlapping the rim by 35. FinishGroup is
  // stretched 80 past each side of the button area, to 520, to fit the clock of 240 beside the OK
  // button of 220.
  return Panel("UISpin").Stretch().Group(false).Children({
      Picture("Dim").Stretch().Color({0, 0, 0, 0.6f}),
      Picture("PopGroup", "panel_popup").Sliced().At(TextAnchor::MiddleCenter, 0, -10).Size(660, 1000).Group().Children({
          Picture("Title", "ribbon_title_purple").Sliced().At(TextAnchor::UpperCenter, 0, 56).Size(540, 124)
              .Child(LocalLabel("Label", "108213", "LUCKY SPIN").Stretch(0, 22, 0, 0).FontSize(48).Align(TextAnchor::MiddleCenter)
                         .Material("Outline Brown")),
          Button("CloseBtn", "btn_close").At(TextAnchor::UpperRight, 24, 24).Size(92, 92),
          Wheel(),
          Picture("Pointer", "spin_pointer").At(TextAnchor::MiddleCenter, 0, 360).Size(80, 110).NoRaycast(),
          Panel("Buttons").At(TextAnchor::LowerCenter, 0, 60).Size(360, 120).Children({
              Panel("SpinGroup").Stretch().Group().Child(Button("SpinBtn", "btn_green").Sliced().Stretch()
                  .Child(LocalLabel("Label", "108214", "FREE SPIN").Stretch().FontSize(46).Align(TextAnchor::MiddleCenter)
                         .Material("Outline Brown"))),
              Panel("VideosGroup").Stretch().Group(false).Children({
                  VideoButton("FreeVideoGroup", "FreeVideoBtn", "btn_orange"),
                  VideoButton("FreeVideoNoGroup", "FreeVideoNoBtn", "btn_grey"),
              }),
              Panel("FinishGroup").Stretch(-80, 0, -80, 0).Group(false).Children({
                  Label("Next", "Next spin in").At(TextAnchor::UpperLeft, 0, 0).Size(260, 56).FontSize(32)
                      .Align(TextAnchor::MiddleCenter).Color(kBrown),
                  Picture("Clock", "panel_dark").Sliced().At(TextAnchor::LowerLeft, 10, 0).Size(240, 64).Child(
                      Caption("TimeLabel", "12:00:00", 38)),
                  Button("OkBtn", "btn_green").Sliced().At(TextAnchor::MiddleRight, 0, 0).Size(220, 110)
                      .Child(Caption("Label", "OK", 46)),
              }),
          }),
      }),
  });
}
