#pragma once
#include <string>
#include <string_view>

namespace ui {

// Code points of UTF-8 text; a malformed byte becomes U+FFFD and decoding goes on.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace ui
