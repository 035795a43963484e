/*
 * Converts table cell text into numbers and lists. ParseIntList chains SplitList and ParseInt32
 * and keeps one value per item, so positions still match the phases or entries of the cell.
 */
#include "game/data/TextParse.h"

#include <charconv>

#include "engine/core/Log.h"

namespace TextParse {
namespace {

// The range from '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<int32_t> ParseInt32(std::string_view text) {
  text = Trim(text);
  // from_chars accepts '-' but not '+', so the plus is removed by hand; the second check stops
  // "+-5" from being read as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check rejects trailing text such as "12a", which from_chars would read as 12.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  size_t start = 0;
  // An empty `from` would be found at the same place forever, so it ends the loop at once.
  // Inserted text is not searched again: replacing "aa" by "b" in "aaa" gives "ba".
  for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from, start)) {
    out.append(text, start, at - start).append(to);
    start = at + from.size();
  }
  return out.append(text, start);
}

std::vector<std::string> SplitList(std::string_view cell, char separator) {
  std::vector<std::string> items;
  if (cell.empty()) return items;
  for (size_t start = 0;;) {
    size_t at = cell.find(separator, start);
    // For the last item at is npos, and the oversized count makes substr take the rest. Empty
    // items are kept: "5##7" gives "5", "" and "7".
    items.emplace_back(cell.substr(start, at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return items;
}

std::vector<int> ParseIntList(std::string_view cell, std::string_view context) {
  std::vector<int> values;
  for (const std::string& item : SplitList(cell)) {
    std::optional<int32_t> value = ParseInt32(item);
    if (!value) Log::Error("bad number \"" + item + "\" in " + std::string(context));
    // A bad item still takes its place: "3#x#5" gives 3, 0, 5.
    values.push_back(value.value_or(0));
  }
  return values;
}

}  // namespace TextParse
