/*
 * Builds the node tree of the level start screen: a full-size root with a dim picture, the popup
 * board and the tutorial layer, listed back to front. The helpers each return a subtree that its
 * caller places among its own children, and no game state is read on the way. Counts, level
 * numbers and lock texts are therefore fixed strings in the tree.
 */
#include "game/screens/level/UILevelStartLayout.h"

#include <string>

#include "engine/ui/Layout.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;

// The index goes into the node's name and nowhere else: Slot(2) gives Buff2, with the same child
// names as Buff0. A lookup of Icon or NumLabel therefore has to start from the slot. The overlays
// are marked NoRaycast so that taps on them reach the slot button, while VideoObj is a button of
// its own and takes the taps in its corner.
Node Slot(int index) {
  return Button("Buff" + std::to_string(index), "slot_booster").Sliced().Size(160, 160).Children({
      Picture("SelectBGGroup", "panel_inner").Sliced().Stretch(-8, -8, -8, -8).Color({0.45f, 0.9f, 0.35f, 1})
          .NoRaycast().Group(false),
      Picture("Icon", "prop_select_xitieshi").At(TextAnchor::MiddleCenter).Size(110, 110).NoRaycast(),
      Picture("NumGroup", "badge_count").At(TextAnchor::UpperRight, 14, 14).Size(62, 62).NoRaycast().Group()
          .Child(Label("NumLabel", "0").Stretch().FontSize(32).Align(TextAnchor::MiddleCenter).Material("Outline Brown")),
      Picture("SelectGroup", "badge_check").At(TextAnchor::LowerRight, 12, -12).Size(64, 64).NoRaycast().Group(false),
      Panel("VideoGroup").At(TextAnchor::LowerLeft, -12, -12).Size(72, 72).Group(false)
          .Child(Button("VideoObj", "badge_video").Stretch()),
      Picture("LockGroup", "panel_dark").Sliced().Stretch().NoRaycast().Group(false).Children({
          Picture("Lock", "icon_lock").At(TextAnchor::MiddleCenter, 0, 14).Size(70, 70).NoRaycast(),
          Label("locklabel", "Lv.15").At(TextAnchor::LowerCenter, 0, 4).Size(150, 44).FontSize(30)
              .Align(TextAnchor::MiddleCenter).Material("Outline Brown"),
      }),
  });
}

// name is given to the box and label to the text node inside it. The text's left inset of 74 is
// the icon's offset of 10 plus its width of 64, so a change to the icon's size has to be carried
// over.
Node Fact(const char* name, const char* icon, const char* label) {
  return Picture(name, "panel_dark").Sliced().Size(220, 80).Children({
      Picture("Icon", icon).At(TextAnchor::MiddleLeft, 10, 0).Size(64, 64).NoRaycast(),
      Label(label, "0").Stretch(74, 0, 10, 0).FontSize(40).Align(TextAnchor::MiddleCenter).Material("Outline Brown"),
  });
}

// The rows are sized to fit their panels of 560: two facts take 2 * 220 + 40 = 480 and three slots
// take 3 * 160 + 2 * 30 = 540. A fourth slot would need 730, wider than the whole board.
Node Board() {
  return Picture("PopGroup", "panel_popup").Sliced().Size(640, 800).Group().Children({
      Picture("Title", "ribbon_title_green").Sliced().At(TextAnchor::UpperCenter, 0, 60).Size(580, 130)
          .Child(Label("LevelLabel", "LEVEL 2").Stretch(0, 24, 0, 0).FontSize(52).Align(TextAnchor::MiddleCenter)
                     .Material("Outline Brown")),
      Panel("CloseGroup").At(TextAnchor::UpperRight, 20, 20).Size(90, 90).Group()
          .Child(Button("CloseBtn", "btn_close").Stretch()),
      Panel("Info").At(TextAnchor::UpperCenter, 0, -120).Size(560, 90).Row(40).Children({
          Fact("Triples", "icon_box", "ALLLabel"),
          Fact("Time", "icon_clock", "TimeLabel"),
      }),
      LocalLabel("Caption", "108206", "Select boosters").At(TextAnchor::UpperCenter, 0, -240).Size(560, 60)
          .FontSize(36).Align(TextAnchor::MiddleCenter).Color({0.55f, 0.36f, 0.2f, 1}),
      Panel("Buffs").At(TextAnchor::MiddleCenter, 0, -20).Size(560, 180).Row(30).Children({
          Slot(0), Slot(1), Slot(2),
      }),
      Button("PlayBtn", "btn_green").Sliced().At(TextAnchor::LowerCenter, 0, 60).Size(380, 140)
          .Child(Label("BtnLabel", "PLAY").Stretch().FontSize(60).Align(TextAnchor::MiddleCenter).Material("Outline Brown")),
  });
}

// The mask darkens the board but is NoRaycast, so the board below can still be tapped. The finger
// and the tip have a group each, apart from the layer's own, so they can be switched separately.
// The finger hangs at an offset from its small group, so moving the group moves the hand with it.
Node Lesson() {
  return Panel("TutorialGroup").Stretch().Group(false).Children({
      Picture("MaskImage").Stretch().Color({0, 0, 0, 0.45f}).NoRaycast(),
      Panel("FingerGroup").Size(10, 10).Group(false)
          .Child(Picture("Finger", "icon_hand").At(TextAnchor::MiddleCenter, 40, -90).Size(112, 112).NoRaycast()),
      Picture("TipsGroup", "panel_card").Sliced().At(TextAnchor::UpperCenter, 0, -40).Size(620, 150).Group(false)
          .Child(Label("TipsLabel", "").Stretch(30, 20, 30, 20).FontSize(34).Align(TextAnchor::MiddleCenter)
                     .Color({0.4f, 0.26f, 0.14f, 1})),
  });
}

}  // namespace

Node UILevelStartLayout() {
  return Panel("UILevelStart").Stretch().Group(false).Children({
      Picture("Dim").Stretch().Color({0, 0, 0, 0.6f}),
      Board(),
      Lesson(),
  });
}
