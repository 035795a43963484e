/*
 * Fills the shared layout style with callbacks and values that layouts use when they are built.
 * Sprites are resolved at each call, while the font is chosen once from the language current at
 * installation. Running it again replaces the materials instead of adding to them.
 */
#include "game/screens/framework/UIStyle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/FontMaterial.h"
#include "engine/ui/Layout.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/data/LocalizationManager.h"
#include "game/platform/GameFonts.h"
#include "game/screens/framework/SingleLocalizationText.h"
#include "game/screens/framework/SingleText.h"
#include "game/screens/framework/UIManager.h"

std::vector<std::shared_ptr<ui::FontMaterial>> InstallUIStyle() {
  ui::layout::Style& style = ui::layout::CurrentStyle();
  // The manager is looked up per sprite: the scene and its manager are rebuilt after a reset.
  style.sprite = [](std::string_view name) {
    UIManager* manager = UIManager::Instance();
    if (!manager) return std::shared_ptr<const ui::Sprite>();
    // The order settles duplicate names: the first atlas that has the sprite wins, so a main atlas
    // picture hides a kind icon of the same name.
    for (auto lookup : {&UIManager::MainAtlas, &UIManager::LoadingAtlas, &UIManager::ThemeAtlas, &UIManager::GameAtlas,
                        &UIManager::ItemsAtlas})
      if (auto* atlas = (manager->*lookup)(); atlas && atlas->HasSprite(name)) return atlas->GetSprite(name);
    return std::shared_ptr<const ui::Sprite>();
  };
  auto* loc = LocalizationManager::Instance();
  // Without a localization manager or a current font entry, the default font is loaded.
  style.font = GameFonts::Load(loc && loc->CurFont ? loc->CurFont->FontAsset : "Fonts/Fredoka");
  GameFonts::InstallFallbacks();
  // Keyed and fixed labels carry their text with them, so that they follow a language change.
  style.localize = [](GameObject& label, const std::string& key, const std::string& defaultText) {
    auto* caption = label.AddComponent<SingleLocalizationText>();
    // Key and default text are set before Refresh, which needs them to fill the label.
    caption->key = key;
    caption->defaultMessage = defaultText;
    caption->Refresh();
  };
  style.fixedText = [](GameObject& label, const std::string& text) {
    auto* caption = label.AddComponent<SingleText>();
    caption->defaultMessage = text;
    caption->Refresh();
  };
  auto outline = std::make_shared<ui::FontMaterial>();
  outline->name = "Outline Brown";
  outline->outlineWidth = 3;
  outline->outlineColor = {0.42f, 0.22f, 0.08f, 1};
  outline->shadowOffset = {0, -3};
  style.materials = {outline};
  style.fontSize = 36;
  // The caller gets a copy of the list, but its pointers share the materials with the style, so
  // editing one changes both.
  return style.materials;
}
