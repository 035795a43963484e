/*
 * Builds the theme list and the video-unlock page as one node tree, sized by the number of themes.
 * Both halves number their themes from 1 with the same count, which lets the screen pair a row
 * with its picture by position. The unlock page is the last child of the root, so it is drawn over
 * the list.
 */
#include "game/meta/UIPopThemeLayout.h"

#include <cstdio>

#include "engine/ui/Layout.h"
#include "game/meta/ThemeItemLayout.h"
#include "game/screens/framework/LayoutParts.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;
using LayoutParts::Caption;
using LayoutParts::VideoIcon;

Node Ribbon(const char* text) {
  return Picture("Ribbon", "ribbon_title_purple").Sliced().At(TextAnchor::UpperCenter, 0, 60).Size(560, 130)
      .Child(Label("Title", text).Stretch(0, 24, 0, 0).FontSize(50).Align(TextAnchor::MiddleCenter).Material("Outline Brown"));
}

// Gives both versions of the unlock button the same icon and caption; the shown flag sets which
// one starts visible.
Node VideoButton(const char* group, const char* button, const char* sprite, bool shown) {
  return LayoutParts::VideoButton(group, button, sprite, shown,
                                  {VideoIcon("Video", 28, 70), Caption("Label", "UNLOCK", 46).Stretch(90, 0, 10, 0)});
}

// Makes one picture per theme, all stretched over the same frame. Each has its own group, so that
// the screen can turn on the one it needs and hide the rest.
Node VideoPage(int themeCount) {
  std::vector<Node> pictures;
  for (int i = 1; i <= themeCount; ++i) {
    char thumb[24];
    // Two digits with a leading zero: theme 3 uses "theme_thumb_03" while its node is called
    // "Theme3". The 12 letters of the prefix, up to 10 digits and the end mark fit in the 24
    // bytes.
    std::snprintf(thumb, sizeof thumb, "theme_thumb_%02d", i);
    pictures.push_back(Picture("Theme" + std::to_string(i), thumb).Stretch().NoRaycast().Group(false));
  }
  // The outer group starts hidden and covers the whole page, dim layer included. The inner panel
  // has a separate group so that it can pop while the page fades.
  return Panel("VideoPageGroup").Stretch().Group(false).Children({
      Picture("Dim").Stretch().Color({0, 0, 0, 0.6f}),
      Picture("VideoPopGroup", "panel_popup_purple").Sliced().Size(600, 820).Group().Children({
          Ribbon("UNLOCK"),
          Button("VideoCloseBtn", "btn_close").At(TextAnchor::UpperRight, 20, 20).Size(90, 90),
          Picture("Frame", "panel_inner").Sliced().At(TextAnchor::UpperCenter, 0, -130).Size(300, 340)
              .Child(Panel("Pictures").Stretch(12, 12, 12, 12).Children(std::move(pictures))),
          Label("videoinfolabel", "").At(TextAnchor::UpperCenter, 0, -480).Size(540, 120).FontSize(40)
              .Align(TextAnchor::MiddleCenter).Material("Outline Brown"),
          Panel("Video").At(TextAnchor::LowerCenter, 0, 50).Size(400, 120).Children({
              VideoButton("VideoGroup", "VideoBtn", "btn_green", true),
              VideoButton("VideoNoGroup", "VideoNoBtn", "btn_grey", false),
          }),
      }),
  });
}

}  // namespace

// A count of 0 still builds both panels with their buttons, only without rows and pictures, so the
// paths the screen looks up exist.
Node UIPopThemeLayout(int themeCount) {
  std::vector<Node> rows;
  for (int i = 1; i <= themeCount; ++i) rows.push_back(ThemeItemLayout("Theme" + std::to_string(i)));
  return Panel("UIPopTheme").Stretch().Group(false).Children({
      Picture("Dim").Stretch().Color({0, 0, 0, 0.6f}),
      Picture("PopGroup", "panel_popup").Sliced().Size(700, 1060).Group().Children({
          Ribbon("THEMES"),
          Button("BackBtn", "btn_close").At(TextAnchor::UpperRight, 20, 20).Size(90, 90),
          Scroll("List", Panel("Content").Column(20, TextAnchor::UpperCenter).Padding(0, 0, 6, 20)
                             .Children(std::move(rows)))
              .Stretch(20, 30, 20, 150),
      }),
      VideoPage(themeCount),
  });
}
