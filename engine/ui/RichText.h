#pragma once
#include <string_view>
#include <vector>

#include "engine/ui/TextLayout.h"

namespace ui {

// The characters of a label's text with their colours. With tags on, "<color=#ffcc00>3</color>"
// (or #rrggbbaa, or the short "<#ffcc00>") colours a run; tags nest. Anything else that looks like a tag is text.
std::vector<StyledChar> ParseRichText(std::string_view utf8, bool tags);

}  // namespace ui
