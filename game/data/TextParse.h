#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Conversions of table cell text.
namespace TextParse {

// Optional sign and decimal digits, white space around allowed; none when it is not a
// number or does not fit 32 bits.
std::optional<int32_t> ParseInt32(std::string_view text);

// Every `from` in `text` replaced by `to`, left to right.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Splits a "#"-joined cell; an empty cell gives an empty list.
std::vector<std::string> SplitList(std::string_view cell, char separator = '#');

// Splits and parses a "#"-joined list of integers. An item that is not a number is a data
// error: it is logged with the context and read as 0.
std::vector<int> ParseIntList(std::string_view cell, std::string_view context);

}  // namespace TextParse
