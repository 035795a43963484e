/*
 * Builds the three cards of the rating prompt on one dimmed root. The cards have the same size and
 * place, so the screen has to show one at a time. Small helpers keep the captions, messages and
 * card frames alike, and each text carries a dictionary key next to its English wording.
 */
#include "game/meta/UIRateLayout.h"

#include "engine/ui/Layout.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;

// Fills the whole button it is added to, so only the font size varies between captions.
Node Caption(std::string key, std::string text, float size) {
  return LocalLabel("Label", std::move(key), std::move(text)).Stretch().FontSize(size).Align(TextAnchor::MiddleCenter)
      .Material("Outline Brown");
}

Node Message(std::string key, std::string text) {
  return LocalLabel("Message", std::move(key), std::move(text)).At(TextAnchor::MiddleCenter, 0, 40).Size(500, 160)
      .FontSize(40).Align(TextAnchor::MiddleCenter).Color({0.45f, 0.28f, 0.16f, 1});
}

// Puts the icon first, so the card's own content is drawn above it. The card starts hidden, and
// its name is the first part of the paths the screen binds.
Node Card(const char* name, const char* icon, std::vector<Node> content) {
  std::vector<Node> children = {
      Picture("Icon", icon).At(TextAnchor::UpperCenter, 0, -60).Size(160, 160).NoRaycast(),
  };
  // The list is the function's own copy, so its nodes can be moved out instead of copied.
  for (Node& n : content) children.push_back(std::move(n));
  return Picture(name, "panel_popup").Sliced().Size(600, 600).Group(false).Children(std::move(children));
}

}  // namespace

Node UIRateLayout() {
  // The two answer buttons are 250 wide and centred at -135 and 135. They cover -260 to -10 and 10
  // to 260, which leaves a gap of 20 between them.
  return ui::layout::Panel("UIRate").Stretch().Group(false).Children({
      Picture("Dim").Stretch().Color({0, 0, 0, 0.6f}),
      Card("Group1", "icon_heart", {
          Button("CloseBtn", "btn_close").At(TextAnchor::UpperRight, 20, 20).Size(90, 90),
          Message("108005", "Do you enjoy the game?"),
          Button("NotReallyBtn", "btn_grey").Sliced().At(TextAnchor::LowerCenter, -135, 50).Size(250, 110)
              .Child(Caption("108006", "Not really", 36)),
          Button("YeahBtn", "btn_green").Sliced().At(TextAnchor::LowerCenter, 135, 50).Size(250, 110)
              .Child(Caption("108007", "Yes!", 40)),
      }),
      Card("Group2", "icon_rate", {
          Button("SubCloseBtn", "btn_close").At(TextAnchor::UpperRight, 20, 20).Size(90, 90),
          Message("108008", "Would you rate us in the store?"),
          Button("SumbitBtn", "btn_orange").Sliced().At(TextAnchor::LowerCenter, 0, 50).Size(320, 110)
              .Child(Caption("108009", "Rate", 42)),
      }),
      Card("Group3", "icon_party", {
          Message("108010", "Thank you! We will keep making it better."),
          Button("OkBtn", "btn_blue").Sliced().At(TextAnchor::LowerCenter, 0, 50).Size(260, 110)
              .Child(Caption("108011", "OK", 42)),
      }),
  });
}
