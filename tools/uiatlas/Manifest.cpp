/*
 * Turns the sprite list into checked specs and gives typed access to their arguments. Reading goes
 * line by line: a line is split at commas, its arguments at blanks, and the result is kept if its
 * name is new. The first bad line ends the whole read with an exception, so callers never get a
 * partial list.
 */
#include "Manifest.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

std::string SpriteSpec::Arg(const std::string& key, const std::string& fallback) const {
  auto it = args.find(key);
  return it == args.end() ? fallback : it->second;
}

float SpriteSpec::Number(const std::string& key, float fallback) const {
  auto it = args.find(key);
  if (it == args.end()) return fallback;
  try {
    return std::stof(it->second);
  } catch (const std::exception&) {
    throw std::runtime_error("sprite " + name + ": argument " + key + " is not a number");
  }
}

// A prefix test: "Atlas/ui" passes, "MyAtlas/ui" does not.
bool IsAtlas(const std::string& atlas) { return atlas.rfind("Atlas/", 0) == 0; }

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, separator)) parts.push_back(part);
  // getline yields no last part after a closing separator, so it is added here. A line ending in
  // ',' has an empty border field and must still count 7 fields.
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

int PositiveInt(const std::string& text, const std::string& what, int line) {
  size_t used = 0;
  int value = 0;
  try {
    value = std::stoi(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // The whole field must be used up, so "12px" fails. Zero passes, and so does an empty field,
  // read as 0; ParseLine then rejects a zero width or height.
  if (used != text.size() || value < 0) throw std::runtime_error("line " + std::to_string(line) + ": bad " + what);
  return value;
}

SpriteSpec ParseLine(const std::string& text, int line) {
  auto fields = Split(text, ',');
  if (fields.size() != 7) throw std::runtime_error("line " + std::to_string(line) + ": expected 7 fields");
  SpriteSpec s;
  s.line = line;
  s.name = fields[0];
  s.atlas = fields[1];
  s.source = fields[2];
  std::stringstream args(fields[3]);
  std::string pair;
  while (args >> pair) {
    auto eq = pair.find('=');
    if (eq == std::string::npos) throw std::runtime_error("line " + std::to_string(line) + ": argument without '='");
    // Splits at the first '=', so a value may contain more of them. A repeated key keeps its last
    // value.
    s.args[pair.substr(0, eq)] = pair.substr(eq + 1);
  }
  s.width = PositiveInt(fields[4], "width", line);
  s.height = PositiveInt(fields[5], "height", line);
  if (s.name.empty() || s.atlas.empty() || s.width == 0 || s.height == 0)
    throw std::runtime_error("line " + std::to_string(line) + ": name, atlas and size are required");
  // An empty field leaves all four insets at zero.
  if (!fields[6].empty()) {
    std::stringstream in(fields[6]);
    Border& b = s.border;
    if (!(in >> b.left >> b.bottom >> b.right >> b.top))
      throw std::runtime_error("line " + std::to_string(line) + ": border needs four numbers");
  }
  return s;
}

}  // namespace

std::vector<SpriteSpec> ReadManifest(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<SpriteSpec> entries;
  std::set<std::string> names;
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    // Files with Windows line ends leave a '\r' here, which would otherwise stick to the border
    // field and make blank lines look filled.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (line == 1 || text.empty() || text[0] == '#') continue;
    SpriteSpec s = ParseLine(text, line);
    // Names must be unique across the whole list, not just within one atlas.
    if (!names.insert(s.name).second) throw std::runtime_error("line " + std::to_string(line) + ": " + s.name + " twice");
    entries.push_back(std::move(s));
  }
  return entries;
}
