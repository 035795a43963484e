/*
 * Builds the node tree of the calendar popup without reading the date or the player's progress.
 * Small builders make the pieces (a day cell, the weekday row, a month box, a video button, the
 * day panel), and the public function nests them into one tree for the caller to build. Parts that
 * take turns, such as NormalGroup and FinishGroup, lie over the same area in groups of their own.
 * Node names form lookup paths, so renaming or moving a node also means changing the code that
 * looks it up.
 */
#include "game/meta/UIChallengeLayout.h"

#include "engine/ui/Layout.h"
#include "game/screens/framework/LayoutParts.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;
using LayoutParts::Caption;
using LayoutParts::VideoIcon;

// The f suffix keeps these divisions in floating point; with whole numbers 181 / 255 would give 0
// and the text would turn black.
const glm::vec4 kBrown{181 / 255.f, 80 / 255.f, 36 / 255.f, 1};

// The select frame and the check start switched off, so a fresh cell shows just its number.
// Pictures and label ignore raycasts, which leaves taps to the button itself. The frame's -4
// margins push it 4 units past each edge, to 88 by 72 around an 80 by 64 cell, which is half of
// the 8-unit gap between columns.
Node DayCell() {
  return Button("Day00", "cell_day_open").Sliced().Size(80, 64).Children({
      Picture("SelectGroup", "cell_day_done").Sliced().Stretch(-4, -4, -4, -4).Group(false).NoRaycast(),
      Label("infoLabel", "1").Stretch().FontSize(34).Align(TextAnchor::MiddleCenter).Color(kBrown).NoRaycast(),
      Picture("FinishGroup", "icon_check").At(TextAnchor::LowerRight, 4, -4).Size(38, 38).Group(false).NoRaycast(),
      Panel("FinishFlag").At(TextAnchor::MiddleCenter).Size(10, 10),
  });
}

Node WeekDays() {
  // The row begins on Sunday, so the first of a month has to be placed by a weekday counted from
  // Sunday as 0.
  std::vector<Node> names;
  for (const char* d : {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"})
    names.push_back(Label(std::string("W") + d, d).FontSize(26).Align(TextAnchor::MiddleCenter).Color(kBrown));
  // Cell width and gap match the Days grid, which keeps each name above its column: 7 * 80 + 6 * 8
  // = 608, the width of both panels. Change the two together.
  return Panel("Week").At(TextAnchor::UpperCenter, 0, -228).Size(608, 36).Grid({80, 36}, {8, 0})
      .Children(std::move(names));
}

// Takes x as the box's left edge, so callers pass the wanted centre less 42, half of the 84 width:
// 160 - 42 = 118 centres the box on 160 along the 500-wide bar. The label starts as 7 on all three
// boxes; their targets are held in UIChallenge::BoxTarget.
Node MonthBox(int i, const char* sprite, float x) {
  std::string n = std::to_string(i);
  return Picture("Box" + n, sprite).At(TextAnchor::MiddleLeft, x, 6).Size(84, 84).PreserveAspect().Child(
      Label("BoxNum" + n, "7").At(TextAnchor::LowerCenter, 0, -30).Size(90, 36).FontSize(28)
          .Align(TextAnchor::MiddleCenter).Material("Outline Brown"));
}

// Used twice, in orange and in grey, with the same children and place, so swapping the two groups
// changes the look and not the arrangement.
Node VideoButton(const char* group, const char* button, const char* sprite) {
  return LayoutParts::VideoButton(group, button, sprite, false,
                                  {VideoIcon("Icon", 20, 64), Caption("Label", "UNLOCK", 38).Stretch(80, 0, 0, 0)});
}

// NormalGroup and FinishGroup fill the same panel, so just one should be on at a time; the same
// goes for PlayGroup and VideosGroup inside NormalGroup. The tree starts with progress and PLAY
// on.
Node DayPanel() {
  return Picture("DayPanel", "panel_inner").Sliced().At(TextAnchor::LowerCenter, 0, 18).Size(600, 200).Children({
      Label("DayInfoLabel", "").At(TextAnchor::UpperCenter, 0, -8).Size(560, 46).FontSize(36)
          .Align(TextAnchor::MiddleCenter).Color(kBrown),
      Panel("NormalGroup").Stretch().Group().Children({
          Panel("CurBar").At(TextAnchor::UpperCenter, 0, -58).Size(420, 40).Children({
              Slider("CurSliderSp", "bar_frame", "bar_fill_green").Stretch(),
              Caption("CurSliderLabel", "0/3", 30),
          }),
          Panel("Buttons").At(TextAnchor::LowerCenter, 0, 14).Size(320, 88).Children({
              Panel("PlayGroup").Stretch().Group().Child(Button("PlayBtn", "btn_green").Sliced().Stretch().Child(
                  LocalLabel("Label", "100044", "PLAY").Stretch().FontSize(44).Align(TextAnchor::MiddleCenter)
                      .Material("Outline Brown"))),
              Panel("VideosGroup").Stretch().Group(false).Children({
                  VideoButton("FreeVideoGroup", "FreeVideoBtn", "btn_orange"),
                  VideoButton("FreeVideoNoGroup", "FreeVideoNoBtn", "btn_grey"),
              }),
          }),
      }),
      Panel("FinishGroup").Stretch().Group(false).Children({
          Picture("Check", "icon_trophy").At(TextAnchor::MiddleLeft, 60, -14).Size(100, 100).NoRaycast(),
          Label("Done", "All three won!").At(TextAnchor::MiddleCenter, 40, 14).Size(340, 56).FontSize(36)
              .Align(TextAnchor::MiddleCenter).Color(kBrown),
          Button("RePlayBtn", "btn_blue").Sliced().At(TextAnchor::LowerCenter, 60, 14).Size(260, 88)
              .Child(Caption("Label", "REPLAY", 40)),
      }),
  });
}

}  // namespace

// Days is 414 high for six rows: 6 * 64 + 5 * 6. Five would not do, since a 31-day month starting
// on Saturday takes 6 + 31 = 37 places against 35. ChallengeFlyFlag hangs from the root and not
// from PopGroup, so it has its own group state and can travel across the whole popup.
Node UIChallengeLayout() {
  return Panel("UIChallenge").Stretch().Group(false).Children({
      Picture("Dim").Stretch().Color({0, 0, 0, 0.6f}),
      Picture("PopGroup", "panel_popup").Sliced().At(TextAnchor::MiddleCenter, 0, 50).Size(680, 1040).Group().Children({
          Picture("Title", "ribbon_title_green").Sliced().At(TextAnchor::UpperCenter, 0, 56).Size(580, 124)
              .Child(Caption("Label", "DAILY CHALLENGE", 46).Stretch(0, 22, 0, 0)),
          Button("CloseBtn", "btn_close").At(TextAnchor::UpperRight, 24, 24).Size(92, 92),
          Picture("Coins", "panel_dark").Sliced().At(TextAnchor::UpperCenter, 0, -84).Size(240, 72).Children({
              Picture("CoinTra", "icon_coin").At(TextAnchor::MiddleLeft, -10, 0).Size(80, 80),
              Label("CoinLabel", "0").Stretch(70, 0, 10, 0).FontSize(38).Align(TextAnchor::MiddleCenter)
                  .Material("Outline Brown"),
          }),
          Panel("Month").At(TextAnchor::UpperCenter, 0, -160).Size(600, 64).Children({
              Panel("LeftGroup").At(TextAnchor::MiddleLeft, 0, 0).Size(68, 68).Group()
                  .Child(Button("LeftBtn", "btn_back").Stretch()),
              Label("MonthLabel", "").Stretch(90, 0, 90, 0).FontSize(42).Align(TextAnchor::MiddleCenter).Color(kBrown),
              Panel("RightGroup").At(TextAnchor::MiddleRight, 0, 0).Size(68, 68).Group()
                  .Child(Button("rightBtn", "btn_next").Stretch()),
          }),
          WeekDays(),
          Panel("Days").At(TextAnchor::UpperCenter, 0, -268).Size(608, 414).Grid({80, 64}, {8, 6})
              .Child(DayCell()),
          Panel("Target").At(TextAnchor::UpperCenter, -20, -675).Size(500, 120).Children({
              Panel("Bar").At(TextAnchor::MiddleLeft, 0, 0).Size(500, 40).Children({
                  Slider("TargetSliderSp", "bar_frame", "bar_fill_yellow").Stretch(),
                  Caption("TargetLabel", "0/30", 28),
              }),
              Panel("targetFlag").At(TextAnchor::MiddleLeft, 20, 0).Size(10, 10),
              MonthBox(0, "daily_gift_yellow1", 160 - 42),
              MonthBox(1, "daily_gift_green1", 360 - 42),
              MonthBox(2, "daily_gift_red1", 500 - 42),
          }),
          DayPanel(),
      }),
      Panel("ChallengeFlyFlag").At(TextAnchor::MiddleCenter).Size(60, 60).Group(false).Children({
          Picture("Flag", "icon_star").Stretch().NoRaycast(),
          Panel("ChallengeFx").Stretch(),
      }),
  });
}
