/*
 * Looks up a text by key for the current language and fills in its arguments. GetDictionaryString
 * builds on GetDictionaryFormat, so the default text goes through the same formatting as a found
 * one.
 */
#include "game/data/StrDictionary.h"

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/LocalizationManager.h"
#include "game/data/LocalizationType.h"

namespace StrDictionary {

std::string GetDictionaryFormat(const std::string& keystr, const std::string& defaultMessage) {
  int language = LocalizationManager::Localization;
  if (const LocalizationData* data = DataManager::GetLocalizationData(keystr)) {
    const std::string* text = data->GetText(language);
    // An empty text counts as missing, so it falls through to the warning and the default.
    if (text && !text->empty()) return *text;
  }
  Log::Warning("key dose not exit in localization data ! key=" + keystr +
               " curr localization=" + Localizations::Code(language));
  return defaultMessage;
}

std::string GetDictionaryString(const std::string& keystr, const std::string& defaultMessage,
                                const std::vector<FormatArg>& args) {
  std::string text = GetDictionaryFormat(keystr, defaultMessage);
  // Without arguments the text skips the formatter, so "{0}" or "{{" in it comes back unchanged.
  if (args.empty()) return text;
  std::string error;
  if (std::optional<std::string> formatted = FormatComposite(text, args, &error)) return *formatted;
  Log::Error("text of key " + keystr + " does not format (" + error + "): " + text);
  return text;
}

}  // namespace StrDictionary
