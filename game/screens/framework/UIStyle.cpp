#include "game/screens/framework/UIStyle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/FontMaterial.h"
#include "engine/ui/Layout.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/data/LocalizationManager.h"
#include "game/data/StrDictionary.h"
#include "game/platform/ExpandMethod.h"
#include "game/platform/GameFonts.h"
#include "game/screens/framework/UIManager.h"

std::vector<std::shared_ptr<ui::FontMaterial>> InstallUIStyle() {
  ui::layout::Style& style = ui::layout::CurrentStyle();
  // The manager is looked up per sprite: the scene and its manager are rebuilt after a reset.
  style.sprite = [](std::string_view name) {
    UIManager* manager = UIManager::Instance();
    if (!manager) return std::shared_ptr<const ui::Sprite>();
    for (auto lookup : {&UIManager::MainAtlas, &UIManager::ThemeAtlas, &UIManager::GameAtlas, &UIManager::ItemsAtlas})
      if (auto* atlas = (manager->*lookup)(); atlas && atlas->HasSprite(name)) return atlas->GetSprite(name);
    return std::shared_ptr<const ui::Sprite>();
  };
  auto* loc = LocalizationManager::Instance();
  style.font = GameFonts::Load(loc && loc->CurFont ? loc->CurFont->FontAsset : "Fonts/Fredoka");
  GameFonts::InstallFallbacks();
  style.localize = [](GameObject& label, const std::string& key, const std::string& defaultText) {
    if (auto* text = label.GetComponent<ui::Text>())
      ExpandMethod::SetLocalText(text, StrDictionary::GetDictionaryString(key, defaultText));
  };
  auto outline = std::make_shared<ui::FontMaterial>();
  outline->name = "Outline Brown";
  outline->outlineWidth = 3;
  outline->outlineColor = {0.42f, 0.22f, 0.08f, 1};
  outline->shadowOffset = {0, -3};
  style.materials = {outline};
  style.fontSize = 36;
  return style.materials;
}
