#pragma once
#include <string>
#include <vector>

#include "game/data/TextFormat.h"

// Every visible text: looked up by key in the player's language, with the caller's
// default text when the key or its text is missing.
namespace StrDictionary {

std::string GetDictionaryFormat(const std::string& keystr, const std::string& defaultMessage);

// GetDictionaryFormat, then "{0}"-style formatting with `args` when there are any; a text
// that does not format is logged and returned as it is.
std::string GetDictionaryString(const std::string& keystr, const std::string& defaultMessage,
                                const std::vector<FormatArg>& args = {});

}  // namespace StrDictionary
