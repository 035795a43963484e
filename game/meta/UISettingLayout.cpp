/*
 * Builds the settings pop-up as a dimmed backdrop and a panel with three rows made by one helper.
 * UISetting binds the nodes by path, so the names passed to the helper must match the ones it
 * looks up.
 */
#include "game/meta/UISettingLayout.h"

#include "engine/ui/Layout.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;

// A row: the icon, the caption and the switch, whose on and off pictures are groups.
Node ToggleRow(const char* button, const char* icon, const char* key, const char* caption, const char* onGroup,
               const char* offGroup, float y) {
  // The button's name also names its row: "SoundBtn" gives "SoundBtnRow/SoundBtn". The button's
  // own picture has alpha 0 and serves as the click area; the on and off pictures lie over it and
  // ignore raycasts, so that clicks reach it.
  return Picture(std::string(button) + "Row", "panel_inner").Sliced().At(TextAnchor::UpperCenter, 0, y).Size(520, 120)
      .Children({
          Picture("Icon", icon).At(TextAnchor::MiddleLeft, 24, 0).Size(80, 80).NoRaycast(),
          LocalLabel("Label", key, caption).At(TextAnchor::MiddleLeft, 124, 0).Size(220, 80).FontSize(40)
              .Align(TextAnchor::MiddleLeft).Color({0.45f, 0.28f, 0.16f, 1}),
          Button(button, "white").At(TextAnchor::MiddleRight, -24, 0).Size(150, 80).Color({1, 1, 1, 0}).Children({
              Picture(onGroup, "toggle_on").Stretch().Group(true).NoRaycast(),
              Picture(offGroup, "toggle_off").Stretch().Group(false).NoRaycast(),
          }),
      });
}

}  // namespace

Node UISettingLayout() {
  // The rows are 140 apart and 120 high, which leaves 20 between them. Another row needs 140 more
  // on the panel's height of 590.
  return Panel("UISetting").Stretch().Group(false).Children({
      Picture("Dim").Stretch().Color({0, 0, 0, 0.6f}),
      Picture("PopGroup", "panel_popup").Sliced().Size(600, 590).Group().Children({
          Picture("Title", "ribbon_title").Sliced().At(TextAnchor::UpperCenter, 0, 60).Size(540, 130)
              .Child(LocalLabel("Label", "108001", "SETTINGS").Stretch(0, 24, 0, 0).FontSize(48)
                         .Align(TextAnchor::MiddleCenter).Material("Outline Brown")),
          Button("CloseBtn", "btn_close").At(TextAnchor::UpperRight, 20, 20).Size(90, 90),
          ToggleRow("VibrateBtn", "icon_vibrate", "108002", "Vibration", "vibrateOn", "vibrateOff", -130),
          ToggleRow("SoundBtn", "icon_sound_on", "108003", "Sound", "soundOn", "soundOff", -270),
          ToggleRow("MusicBtn", "icon_music", "108004", "Music", "MusicOn", "MusicOff", -410),
      }),
  });
}
