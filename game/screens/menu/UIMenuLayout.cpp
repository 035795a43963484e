/*
 * Describes the home screen as a tree of nodes, put together from small builders for badges,
 * entries and logos. Both the old and the new layout are built every time, and UIMenu shows one of
 * them. UIMenu finds its widgets by the names and nesting given here, so these form a contract
 * with its bind method. Texts such as "0" or "Lv.5" are starting values that UIMenu overwrites.
 */
#include "game/screens/menu/UIMenuLayout.h"

#include <cstdio>
#include <string_view>
#include <utility>

#include "engine/ui/Layout.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;

// A badge that pokes 6 units out of its parent's upper right corner. It ignores the pointer so
// that a click on it still reaches the button, and it has its own group so that UIMenu can switch
// it alone.
Node Dot(const char* name) {
  return Picture(name, "badge_dot").At(TextAnchor::UpperRight, 6, 6).Size(34, 34).NoRaycast().Group(false);
}

// The text key of each entry's caption.
const char* CaptionKey(std::string_view caption) {
  static const std::pair<std::string_view, const char*> keys[] = {
      {"Store", "108101"}, {"Themes", "108102"}, {"Levels", "108103"}, {"Rooms", "108104"},
      {"Missions", "108105"}, {"Spin", "108106"}, {"Free", "108107"}, {"Daily", "108108"},
  };
  // The match is exact, so "Spin" finds 108106 but "spin" finds nothing. A new entry needs its
  // caption in the table, spelled as in NewLayout.
  for (auto [text, key] : keys)
    if (text == caption) return key;
  return "";
}

// One square button with an icon and a caption. The caption text is both the lookup word for the
// key and the label's default, so rewording it means changing the table as well. Callers chain
// badges or locks onto the returned node.
Node Entry(const char* name, const char* icon, const char* text) {
  return Button(name, "slot_booster").Size(132, 132).Children({
      Picture("Icon", icon).Size(86, 86).At(TextAnchor::MiddleCenter, 0, 10).NoRaycast(),
      LocalLabel("Label", CaptionKey(text), text).At(TextAnchor::LowerCenter, 0, -8).Size(160, 40).FontSize(26)
          .BestFit(16, 26).Align(TextAnchor::MiddleCenter).Material("Outline Brown"),
  });
}

// Stacks all logos in the same place inside one button; ThemeLogo then shows the one whose theme
// is current. A count of 0 leaves the button without logos.
Node Logos(int themeCount) {
  std::vector<Node> logos;
  for (int i = 1; i <= themeCount; ++i) {
    char icon[32];
    // Two digits with a leading zero: logo 1 uses theme_icon_01 and logo 12 uses theme_icon_12.
    // Numbering starts at 1, while the theme list starts at 0.
    std::snprintf(icon, sizeof icon, "theme_icon_%02d", i);
    logos.push_back(Panel("Logo" + std::to_string(i)).Stretch().Group(false).Children({
        Picture("Icon", icon).At(TextAnchor::UpperCenter, 0, 0).Size(240, 240).NoRaycast(),
        // Between the two columns of entries: a long title shrinks rather than run under them.
        Label("NameLabel", "").At(TextAnchor::LowerCenter, 0, 60).Size(380, 70).FontSize(52).BestFit(28, 52)
            .Align(TextAnchor::MiddleCenter).Material("Outline Brown"),
        Label("LevelLabel", "").At(TextAnchor::LowerCenter, 0, 10).Size(520, 50).FontSize(34)
            .Align(TextAnchor::MiddleCenter),
    }));
  }
  // The button's own picture has alpha 0, so only the logos are seen while the whole 560 by 380
  // area takes the click.
  return Button("ThemeLogoBtn", "").At(TextAnchor::UpperCenter, 0, -190).Size(560, 380).Color({1, 1, 1, 0})
      .Children(std::move(logos));
}

Node TopBar() {
  return Panel("Top").At(TextAnchor::UpperCenter, 0, -20).Size(720, 110).StretchX().Children({
      Picture("Coins", "panel_dark").Sliced().At(TextAnchor::MiddleLeft, 24, 0).Size(230, 80).Children({
          Picture("Icon", "icon_coin").At(TextAnchor::MiddleLeft, -10, 0).Size(84, 84),
          Label("CoinLabel", "0").Stretch(70, 0, 10, 0).FontSize(40).Align(TextAnchor::MiddleCenter)
              .Material("Outline Brown"),
      }),
      Button("SettingBtn", "white_round").Color({0.22f, 0.56f, 0.95f, 1}).At(TextAnchor::MiddleRight, -24, 0).Size(92, 92)
          .Child(Picture("Icon", "icon_settings").At(TextAnchor::MiddleCenter).Size(64, 64).NoRaycast()),
  });
}

Node OldLayout() {
  return Panel("OldGroup").Stretch().Group(false).Children({
      Button("ShopBtn", "shop_btn_s").At(TextAnchor::LowerLeft, 40, 240).Size(132, 132).Child(Dot("ShopTips")),
      Button("ThemeBGBtn", "slot_booster").At(TextAnchor::LowerRight, -40, 240).Size(132, 132)
          .Child(Picture("Icon", "icon_theme").Size(86, 86).NoRaycast()),
  });
}

// In each column four entries of 132 and three gaps of 24 take 600 of the 620 units, so a fifth
// would not fit. The two locks work differently: the mission cover lets clicks through to
// MissionBtn, which answers with the wiggle itself, while the daily cover is a button that takes
// the click in place of DailyBtn. Spin and free coins sit in wrapper panels, so hiding the group
// hides button and badge together.
Node NewLayout() {
  return Panel("NewGroup").Stretch().Group().Children({
      Panel("Left").At(TextAnchor::MiddleLeft, 24, -40).Size(150, 620).Column(24).Children({
          Entry("ShopBtnNew", "icon_shop", "Store").Child(Dot("ShopTipsNew")),
          Entry("ThemeBGBtnNew", "icon_theme", "Themes"),
          Entry("ThemeObjBtn", "icon_box", "Levels"),
          Entry("gameRoomBtn", "icon_room", "Rooms"),
      }),
      Panel("Right").At(TextAnchor::MiddleRight, -24, -40).Size(150, 620).Column(24).Children({
          Entry("MissionBtn", "icon_mission", "Missions").Children({
              Dot("MissionTips").Child(Label("MissionNumLabel", "1").Stretch().FontSize(22).Align(TextAnchor::MiddleCenter)),
              Picture("MissionLockGroup", "panel_dark").Sliced().Stretch().NoRaycast().Group(false).Children({
                  // Lock and level above the caption, which stays readable below the button.
                  Picture("Lock", "icon_lock").Size(54, 54).At(TextAnchor::MiddleCenter, 0, 26).NoRaycast(),
                  Label("MissionUnlockLabel", "Lv.5").At(TextAnchor::MiddleCenter, 0, -22).Size(130, 36).FontSize(28)
                      .Align(TextAnchor::MiddleCenter).Material("Outline Brown"),
              }),
          }),
          Panel("SpinGroup").Size(132, 132).Group(false).Child(Entry("SpinBtn", "icon_spin", "Spin")
              .At(TextAnchor::MiddleCenter).Child(Dot("SpinTips"))),
          Panel("FreeCoinGroup").Size(132, 132).Group(false).Child(Entry("FreeCoinBtn", "icon_video", "Free")
              .At(TextAnchor::MiddleCenter).Child(Dot("FreeCoinTips"))),
          Panel("Daily").Size(132, 132).Children({
              Entry("DailyBtn", "icon_calendar", "Daily").At(TextAnchor::MiddleCenter),
              Button("DailyLockBtn", "panel_dark").Sliced().Stretch().Group(false)
                  .Child(Picture("Lock", "icon_lock").Size(60, 60).NoRaycast()),
          }),
      }),
  });
}

}  // namespace

// The count has to come from the same theme list that UIMenu later fills the logos from, or some
// logos would stay without a theme.
Node UIMenuLayout(int themeCount) {
  return Panel("UIMenu").Stretch().Group(false).Children({
      TopBar(),
      Logos(themeCount),
      OldLayout(),
      NewLayout(),
      Button("StartBtn", "btn_green").Sliced().At(TextAnchor::LowerCenter, 0, 190).Size(380, 150)
          .Child(LocalLabel("Label", "100044", "PLAY").Stretch().FontSize(64).Align(TextAnchor::MiddleCenter)
                     .Material("Outline Brown")),
  });
}
