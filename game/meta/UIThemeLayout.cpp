/*
 * Builds the node tree of the chapter screen: a backdrop, a top bar, a scrolling column of theme
 * rows and, as the last child, the level chooser. The number of themes is the only input, and
 * titles that depend on a theme start out empty.
 */
#include "game/meta/UIThemeLayout.h"

#include "engine/ui/Layout.h"
#include "game/meta/ThemeItemLayout.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;

// The grid fits its pop-up exactly: five cells of 100 with four gaps of 12 take 548, 16 of padding
// on both sides makes 580, and that is the 640 pop-up less 30 at each side. Only one level cell is
// laid out.
Node LevelChooser() {
  return Panel("LevelPageGroup").Stretch().Group(false).Children({
      Picture("Dim").Stretch().Color({0, 0, 0, 0.6f}),
      Picture("LevelPopGroup", "panel_popup").Sliced().Size(640, 860).Group().Children({
          Picture("Ribbon", "ribbon_title_green").Sliced().At(TextAnchor::UpperCenter, 0, 60).Size(580, 130)
              .Child(Label("LevelTitle", "").Stretch(0, 24, 0, 0).FontSize(48).Align(TextAnchor::MiddleCenter)
                         .Material("Outline Brown").NoWrap()),
          Label("Levelinfolabel", "").At(TextAnchor::UpperCenter, 0, -90).Size(560, 50).FontSize(34)
              .Align(TextAnchor::MiddleCenter).Color({0.55f, 0.36f, 0.2f, 1}),
          Button("LevelCloseBtn", "btn_close").At(TextAnchor::UpperRight, 20, 20).Size(90, 90),
          Scroll("Levels", Panel("Content").Grid({100, 100}, {12, 12}, 5).Padding(16, 16, 10, 10)
                               .Child(LevelItemLayout("level00")))
              .Stretch(30, 40, 30, 160),
      }),
  });
}

}  // namespace

Node UIThemeLayout(int themeCount) {
  std::vector<Node> rows;
  // Rows are numbered from 1, so a count of 3 gives Theme1 to Theme3, and a count of 0 leaves the
  // column empty.
  for (int i = 1; i <= themeCount; ++i) rows.push_back(ThemeItemLayout("Theme" + std::to_string(i)));
  return Panel("UITheme").Stretch().Group(false).Children({
      Picture("Dim").Stretch().Color({0.12f, 0.18f, 0.32f, 0.94f}),
      Panel("Top").At(TextAnchor::UpperCenter, 0, -20).Size(720, 120).StretchX().Children({
          Button("BackBtn", "btn_back").At(TextAnchor::MiddleLeft, 24, 0).Size(96, 96),
          LocalLabel("Title", "108102", "Themes").Stretch().FontSize(60).Align(TextAnchor::MiddleCenter).Material("Outline Brown"),
      }),
      Scroll("Chapters", Panel("Content").Column(25, TextAnchor::UpperCenter).Padding(0, 0, 10, 40)
                             .Children(std::move(rows)))
          .Stretch(0, 130, 0, 150),
      LevelChooser(),
  });
}
