/*
 * Decodes the text, then walks it with a stack of colours that has white at the bottom. An opening
 * tag pushes a colour, a closing tag pops one, and each remaining character is emitted with the
 * colour on top.
 */
#include "engine/ui/RichText.h"

#include "engine/ui/Utf8.h"

namespace ui {
namespace {

int hexDigit(char32_t c) {
  if (c >= U'0' && c <= U'9') return int(c - U'0');
  if (c >= U'a' && c <= U'f') return int(c - U'a') + 10;
  if (c >= U'A' && c <= U'F') return int(c - U'A') + 10;
  return -1;
}

// "#rrggbb" or "#rrggbbaa" -> colour; false when it is neither.
bool parseColor(std::u32string_view s, glm::vec4& out) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != U'#') return false;
  out = glm::vec4(1);
  // Each pass reads the digits at i + 1 and i + 2: seven characters give i = 0, 2, 4, and nine add
  // i = 6 for alpha, which otherwise stays 1.
  for (size_t i = 0; i + 1 < s.size(); i += 2) {
    int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
    if (hi < 0 || lo < 0) return false;
    out[int(i / 2)] = float(hi * 16 + lo) / 255.f;
  }
  return true;
}

}  // namespace

std::vector<StyledChar> ParseRichText(std::string_view utf8, bool tags) {
  std::u32string text = DecodeUtf8(utf8);
  std::vector<StyledChar> out;
  out.reserve(text.size());
  std::vector<glm::vec4> colors{glm::vec4(1)};
  for (size_t i = 0; i < text.size(); ++i) {
    if (tags && text[i] == U'<') {
      size_t close = text.find(U'>', i);
      // Without a '>' the tag is empty and matches nothing below, so the '<' is emitted as text.
      std::u32string_view tag = close == std::u32string::npos ? U"" : std::u32string_view(text).substr(i + 1, close - i - 1);
      glm::vec4 color;
      bool opens = (tag.starts_with(U"color=") && parseColor(tag.substr(6), color)) || parseColor(tag, color);
      if (opens) {
        colors.push_back(color);
        // The loop's own step then moves past the '>'.
        i = close;
        continue;
      }
      // The bottom white is never popped, so a closing tag with no opening one is shown as text.
      if (tag == U"/color" && colors.size() > 1) {
        colors.pop_back();
        i = close;
        continue;
      }
    }
    out.push_back({text[i], colors.back()});
  }
  return out;
}

}  // namespace ui
