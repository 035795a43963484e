/*
 * Moves a label to the font and material of the current language, then writes its text.
 * SetLocalText does the font switch first through SetFontAsset and sets the string even when that
 * switch changes nothing. The current family comes from LocalizationManager, the face from
 * GameFonts::Load.
 */
#include "game/platform/ExpandMethod.h"

#include "engine/core/Log.h"
#include "engine/ui/FontMaterial.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/data/LocalizationManager.h"
#include "game/data/LocalizationType.h"
#include "game/platform/GameFonts.h"

void ExpandMethod::SetLocalText(ui::Text* text, const std::string& message) {
  if (!text) return;
  if (LocalizationManager::ExitInstance()) SetFontAsset(*text);
  text->text = message;
}

void ExpandMethod::SetFontAsset(ui::Text& text) {
  LocalizationManager* manager = LocalizationManager::Instance();
  const LocalFontAsset* family = manager ? manager->CurFont : nullptr;
  if (!family) return;
  auto font = GameFonts::Load(family->FontAsset);
  // A face that fails to load leaves the label untouched, and a label already on the right face
  // also keeps its material.
  if (!font || text.font == font) return;
  // Back in English only the second family's labels change: a label with a face of its own keeps it.
  bool english = LocalizationManager::Localization == int(LocalizationType::en);
  if (english && text.font != GameFonts::Load(manager->JaAndKoFont.FontAsset)) return;
  text.font = font;
  if (!text.material) return;
  std::string wanted = manager->MaterialNameFor(text.material->name);
  for (auto& m : ui::layout::CurrentStyle().materials)
    if (m && m->name == wanted) {
      text.material = m;
      return;
    }
  Log::Error("Not Find Mat:" + wanted);
}
