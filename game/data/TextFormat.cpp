/*
 * Expands composite format texts into strings. FormatComposite scans the text once, copying plain
 * characters and reading the index, alignment and format of an item in that order. FormatValue
 * then picks the formatter by the argument's type, and the result is padded and appended. A helper
 * that cannot handle a format returns nullopt, which ends the whole call with a reason instead of
 * a partial text.
 */
#include "game/data/TextFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// A parsed item format such as "D2": letter 'D', precision 2. A precision of -1 means none was
// given and leaves the default to the formatter.
struct NumberFormat {
  char letter = 0;  // 0 for none
  int precision = -1;
};

// Empty text gives the plain format, and the letter is raised to upper case, so "d2" equals "D2".
// Whether the letter is known is decided later by the formatters.
std::optional<NumberFormat> ParseNumberFormat(std::string_view text) {
  NumberFormat pattern;
  if (text.empty()) return pattern;
  pattern.letter = char(std::toupper(static_cast<unsigned char>(text[0])));
  if (text.size() > 1) {
    int precision = 0;
    auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), precision);
    // The digits must reach the end of the text, so "D2x" is rejected, as is a precision above 99.
    if (error != std::errc() || end != text.data() + text.size() || precision > 99) return std::nullopt;
    pattern.precision = precision;
  }
  return pattern;
}

std::string Fixed(double value, int decimals) {
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

// Thousands separators in the integer part, English style.
std::string Grouped(double value, int decimals) {
  std::string text = Fixed(std::fabs(value), decimals);
  // Without decimals there is no '.', find returns npos, and the minimum makes the whole text the
  // integer part.
  size_t digits = std::min(text.find('.'), text.size());
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A comma goes in where the integer digits left are a multiple of three: 1234567.5 with 2
    // decimals has 7, so commas precede positions 1 and 4, giving "1,234,567.50".
    if (i > 0 && i < digits && (digits - i) % 3 == 0) out += ',';
    out += text[i];
  }
  // The sign is decided after rounding: -0.001 with 2 decimals gives "0.00", not "-0.00".
  bool negative = value < 0 && out.find_first_not_of("0.,") != std::string::npos;
  return negative ? "-" + out : out;
}

std::optional<std::string> FormatInteger(int64_t value, const NumberFormat& pattern) {
  switch (pattern.letter) {
    case 0: return std::to_string(value);
    case 'D': {
      // Negating in unsigned arithmetic also works for the lowest int64_t, whose magnitude does
      // not fit the signed type.
      uint64_t magnitude = value < 0 ? 0 - uint64_t(value) : uint64_t(value);
      std::string digits = std::to_string(magnitude);
      // The precision counts digits without the sign, so -5 with D3 gives "-005".
      if (int(digits.size()) < pattern.precision) digits.insert(0, size_t(pattern.precision) - digits.size(), '0');
      return value < 0 ? "-" + digits : digits;
    }
    case 'X': {
      char buffer[32];
      // Negative values print as 64-bit two's complement, so -1 gives sixteen F digits, also when
      // the argument came from an int.
      std::snprintf(buffer, sizeof buffer, "%0*llX", std::max(pattern.precision, 1), static_cast<unsigned long long>(value));
      return std::string(buffer);
    }
    case 'F': return Fixed(double(value), pattern.precision < 0 ? 2 : pattern.precision);
    case 'N': return Grouped(double(value), pattern.precision < 0 ? 2 : pattern.precision);
  }
  return std::nullopt;
}

std::optional<std::string> FormatNumber(double value, const NumberFormat& pattern) {
  switch (pattern.letter) {
    case 0: {
      char buffer[64];
      // to_chars without a precision writes the shortest text that reads back as the same double,
      // and adds no terminator, hence the explicit end.
      auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
      return std::string(buffer, result.ptr);
    }
    case 'F': return Fixed(value, pattern.precision < 0 ? 2 : pattern.precision);
    case 'N': return Grouped(value, pattern.precision < 0 ? 2 : pattern.precision);
  }
  return std::nullopt;
}

std::optional<std::string> FormatValue(const FormatArg& arg, std::string_view format) {
  // Strings leave before the format is parsed, so whatever follows the ':' is ignored for them.
  if (auto* text = std::get_if<std::string>(&arg.value)) return *text;
  std::optional<NumberFormat> pattern = ParseNumberFormat(format);
  if (!pattern) return std::nullopt;
  if (auto* integer = std::get_if<int64_t>(&arg.value)) return FormatInteger(*integer, *pattern);
  return FormatNumber(std::get<double>(arg.value), *pattern);
}

// Reads digits at i, moves i past them and returns false when there are none. Stopping once value
// reaches 1000000 keeps it below 10000000, so int cannot overflow; the digits left over make the
// caller reject the item.
bool ReadNumber(std::string_view text, size_t& i, int& value) {
  size_t start = i;
  value = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && value < 1000000)
    value = value * 10 + (text[i++] - '0');
  return i > start;
}

void SkipSpaces(std::string_view text, size_t& i) {
  while (i < text.size() && text[i] == ' ') ++i;
}

}  // namespace

// With arguments 3 and 7, "{0:D2}:{1:D2}" gives "03:07". An argument may be used several times or
// not at all.
std::optional<std::string> FormatComposite(std::string_view format, const std::vector<FormatArg>& args,
                                           std::string* error) {
  auto fail = [&](const char* reason) -> std::optional<std::string> {
    if (error) *error = reason;
    return std::nullopt;
  };
  std::string out;
  for (size_t i = 0; i < format.size();) {
    char c = format[i];
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      return fail("unmatched '}' in format text");
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    ++i;
    int index = 0, width = 0;
    bool left = false;
    if (!ReadNumber(format, i, index)) return fail("a format item has no argument number");
    SkipSpaces(format, i);
    if (i < format.size() && format[i] == ',') {
      ++i;
      SkipSpaces(format, i);
      if (i < format.size() && format[i] == '-') left = (++i, true);
      if (!ReadNumber(format, i, width)) return fail("a format item has a bad alignment");
      SkipSpaces(format, i);
    }
    std::string_view pattern;
    if (i < format.size() && format[i] == ':') {
      // The format runs to the first '}', so it cannot contain a closing brace itself.
      size_t close = format.find('}', i);
      if (close == std::string_view::npos) return fail("a format item is not closed");
      pattern = format.substr(i + 1, close - i - 1);
      i = close;
    }
    if (i >= format.size() || format[i] != '}') return fail("a format item is not closed");
    ++i;
    if (index >= int(args.size())) return fail("a format item names a missing argument");
    std::optional<std::string> text = FormatValue(args[index], pattern);
    if (!text) return fail("a format item has an unknown format");
    // Width is a minimum and longer text is not cut. With 42, "{0,5}" puts three spaces before it
    // and "{0,-5}" three after it.
    if (int(text->size()) < width) text->insert(left ? text->size() : 0, size_t(width) - text->size(), ' ');
    out += *text;
  }
  return out;
}
