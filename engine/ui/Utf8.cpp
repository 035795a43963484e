/*
 * Turns UTF-8 bytes into code points, one lead byte and its continuation bytes at a time.
 */
#include "engine/ui/Utf8.h"

namespace ui {

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    char32_t c = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
    bool ok = length > 0 && i + size_t(length) <= s.size();
    for (int k = 1; ok && k < length; ++k) {
      unsigned char next = static_cast<unsigned char>(s[i + size_t(k)]);
      ok = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    // A bad sequence gives one replacement character and skips a single byte, so decoding picks up
    // again at the next lead byte.
    out.push_back(ok ? c : U'\uFFFD');
    i += ok ? size_t(length) : 1;
  }
  return out;
}

}  // namespace ui
