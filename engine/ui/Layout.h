#pragma once
// Screen layouts, written as C++ trees of elements and kept apart from the screens' behaviour.
//
// A screen's layout is one function that returns its tree; the screen builds it once and then
// finds its elements by path. Re-laying a screen touches only its layout function.
//
//   ui::layout::Node PauseLayout() {
//     using namespace ui::layout;
//     return Panel("UIPause").Stretch().Group(false).Children({
//       Picture("Dim").Stretch().Color({0, 0, 0, 0.6f}),
//       Picture("PopGroup", "common_popup_bg").Sliced().Size(600, 720).Group().Children({
//         LocalLabel("Title", "100031", "Paused").At(TextAnchor::UpperCenter, 0, -40).Size(500, 80)
//             .FontSize(56).Align(TextAnchor::MiddleCenter).Material("Fredoka Outline Brown"),
//         Button("ContinueBtn", "common_green_btn").At(TextAnchor::LowerCenter, 0, 60).Size(360, 120)
//             .Child(LocalLabel("Label", "100032", "Continue").Stretch().FontSize(44)
//                        .Align(TextAnchor::MiddleCenter)),
//         Scroll("Levels", Panel("Content").Grid({120, 120}, {16, 16}, 4)).Stretch(30, 160, 30, 140),
//       }),
//     });
//   }
//
//   GameObject* root = PauseLayout().Build(canvas);
//   auto* title = ui::FindChild<ui::Text>(*root, "PopGroup/Title");
//   EventTriggerListener::Get(ui::FindChildObject(*root, "PopGroup/ContinueBtn"))->onClick = ...;
//
// Sprites, fonts and font materials come from the current Style, which the game fills in
// once (its atlases, its fonts, its localisation of keyed labels).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/LayoutNode.h"

namespace ui {
class Font;
struct FontMaterial;
struct Sprite;
}  // namespace ui

namespace ui::layout {

struct Style {
  // Sprites by name (the game searches its atlases); none when there is no such sprite.
  std::function<std::shared_ptr<const Sprite>(std::string_view name)> sprite;
  std::shared_ptr<Font> font;
  std::vector<std::shared_ptr<FontMaterial>> materials;  // looked up by name
  float fontSize = 32;
  glm::vec4 textColor{1};
  // Turns a keyed label into a localised one (sets its text now and when the language changes).
  std::function<void(GameObject& label, const std::string& key, const std::string& defaultText)> localize;
  // Marks a fixed label, whose text is the same in every language (its font may still change).
  std::function<void(GameObject& label, const std::string& text)> fixedText;

  std::shared_ptr<const Sprite> FindSprite(std::string_view name) const;
  std::shared_ptr<FontMaterial> FindMaterial(std::string_view name) const;
};
Style& CurrentStyle();

// An empty rectangle (100 x 100, centred, until told otherwise).
Node Panel(std::string name);
// A picture of a sprite at its own size, or a plain rectangle of its colour without one.
Node Picture(std::string name, std::string sprite = "");
// A whole texture or render texture (set on its RawImage by the screen).
Node Raw(std::string name);
// A label in the style's font, size and colour; labels let the pointer through.
Node Label(std::string name, std::string text);
// A label whose text is the localised text of a key, the default text when it has none.
Node LocalLabel(std::string name, std::string key, std::string defaultText);
// A label whose text never changes, whatever the language: a number, a name, "x5".
Node FixedLabel(std::string name, std::string text);
// A picture that reacts to presses (the screen binds its click through EventTriggerListener).
Node Button(std::string name, std::string sprite);
// A bar: a sliced back, a fill stretched to the value and, when named, a handle sprite.
// Elements: "Fill Area/Fill", "Handle Slide Area/Handle".
Node Slider(std::string name, std::string backSprite, std::string fillSprite, std::string handleSprite = "");
// A scroll area that clips its content; the content runs from the top (vertical) or the left
// (horizontal) and grows with its children. Elements: "Viewport", "Viewport/<content>".
Node Scroll(std::string name, Node content, bool vertical = true);

}  // namespace ui::layout
