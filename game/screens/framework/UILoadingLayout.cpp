/*
 * Describes the loading screen as a node tree and gives the logo a component that holds one
 * picture name per language. LocalTitle is handed to the logo's node and receives its game object,
 * which lets it add and fill in that component.
 */
#include "game/screens/framework/UILoadingLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "game/data/LocalizationType.h"
#include "game/screens/framework/SingleLocalizatonImage.h"

using namespace ui::layout;
using ui::TextAnchor;

namespace {

// The game's name, lettered in the player's language.
void LocalTitle(GameObject& logo) {
  auto* title = logo.AddComponent<SingleLocalizatonImage>();
  // The enum value serves as the index, so the list must have its slots before the names are
  // written. Languages not named below keep an empty slot.
  title->ImageNames.resize(Localizations::Codes.size());
  title->ImageNames[size_t(LocalizationType::en)] = "logo_title";
  title->ImageNames[size_t(LocalizationType::ja)] = "logo_title_ja";
  title->ImageNames[size_t(LocalizationType::ko)] = "logo_title_ko";
  title->IsResetSize = true;
  title->AtlasIndex = SingleLocalizatonImage::LoadingAtlas;
}

}  // namespace

Node UILoadingLayout() {
  return Panel("UILoading").Stretch().Group(false).Children({
      Picture("Back").Stretch().Color({0.55f, 0.8f, 1.0f, 1}),
      Picture("Logo", "logo_title").NativeSize().At(TextAnchor::MiddleCenter, 0, 160).NoRaycast().With(LocalTitle),
      Picture("Bar", "loading_bar_frame").Sliced().At(TextAnchor::LowerCenter, 0, 220).Size(520, 56).Child(
          Picture("Fill", "loading_bar_fill").Filled(ui::FillMethod::Horizontal, 0, 0).Stretch(7, 7, 7, 7)),
  });
}
