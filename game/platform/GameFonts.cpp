/*
 * Maps a font family name to the face file behind it, loads that face as a ui::Font, and builds
 * the fallback list for labels.
 */
#include "game/platform/GameFonts.h"

#include <typeinfo>

#include "engine/core/Resources.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

namespace {

std::string FaceOf(const std::string& fontAsset) {
  if (fontAsset == "Fonts/Fredoka") return "Fonts/Fredoka-SemiBold";
  if (fontAsset == "Fonts/MPlusRounded") return "Fonts/MPLUSRounded1c-Bold";
  return fontAsset;
}

}  // namespace

namespace GameFonts {

std::shared_ptr<ui::Font> Load(const std::string& fontAsset) {
  // The cast relies on the load being requested with the type id of ui::Font.
  return std::static_pointer_cast<ui::Font>(Resources::LoadErased(typeid(ui::Font), FaceOf(fontAsset)));
}

void InstallFallbacks() {
  std::vector<std::shared_ptr<ui::Font>> chain;
  // The order sets which fallback comes first; a face that fails to load is left out.
  for (const char* face : {"Fonts/MPlusRounded", "Fonts/NotoSansCJKkr-Bold-Subset"})
    if (auto font = Load(face)) chain.push_back(font);
  ui::Text::SetGlobalFallbacks(std::move(chain));
}

}  // namespace GameFonts
