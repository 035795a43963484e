#include "game/data/LocalizationManager.h"

#include <algorithm>
#include <cctype>

#include "game/data/LocalizationType.h"

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

bool IsShownLanguage(int language) {
  return language == int(LocalizationType::en) || language == int(LocalizationType::ja) ||
         language == int(LocalizationType::ko);
}

}  // namespace

std::string LocalizationManager::GetSystemLanguage() {
  std::string code = GetLanguageHook ? GetLanguageHook() : std::string();
  if (code.empty()) code = "en";
  ReplaceAll(code, "zh", "zh_cn");
  ReplaceAll(code, "in", "id");
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return code;
}

void LocalizationManager::InitInfo() {
  CurFont = &EnFont;
  curFontName = EnFont.FontName;
}

void LocalizationManager::InitLanguage(const std::function<void()>& onComplete) {
  if (isInit) return;
  isInit = true;
  InitInfo();
  if (auto language = Localizations::Parse(GetSystemLanguage())) Localization = int(*language);
  if (!IsShownLanguage(Localization)) Localization = int(LocalizationType::en);
  LoadLanguage(onComplete);
}

void LocalizationManager::LoadLanguage(const std::function<void()>& onComplete) {
  if (StoreLanguageHook) StoreLanguageHook(Localization);
  if (PushLocalizationCodeHook) PushLocalizationCodeHook(Localizations::Code(Localization));
  CurFont = Localization == int(LocalizationType::en) ? &EnFont : &JaAndKoFont;
  if (onComplete) onComplete();
}

std::string LocalizationManager::MaterialNameFor(const std::string& englishMaterialName) const {
  std::string name = englishMaterialName;
  if (CurFont && !curFontName.empty()) ReplaceAll(name, curFontName, CurFont->FontName);
  return name;
}
