// Texts: every key the tables and the code ask for, in the three display languages.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "game/core/GameDefine.h"
#include "game/data/TextFormat.h"
#include "tools/datacheck/Catalogue.h"

namespace {

// "{n...}" placeholders of a text, by argument number.
std::set<int> Placeholders(const std::string& text) {
  // The digits are the argument number, and whatever follows up to the closing brace is skipped:
  // "{0:N0} of {1}" gives {0, 1}. A set ignores order and repeats, so a translation may reorder
  // its arguments.
  static const std::regex item(R"(\{(\d+)[^{}]*\})");
  std::set<int> numbers;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), item); it != std::sregex_iterator(); ++it)
    numbers.insert(std::stoi((*it)[1]));
  return numbers;
}

void CheckRow(Catalogue& data, const LocalizationData& row) {
  // Ten values cover the argument numbers 0 to 9 in the trial formatting.
  const std::vector<FormatArg> args(10, FormatArg(1));
  const std::pair<const char*, const std::string*> languages[] = {
      {"English", &row.English}, {"Japanese", &row.Japanese}, {"Korean", &row.Korean}};
  for (auto [language, text] : languages) {
    std::string at = "LocalizationData " + row.KEY + " " + language + ": ";
    // The chain stops at the first failing test, so a language gets at most one problem per row.
    // English is compared with itself in the last test and cannot fail it.
    if (text->empty()) data.Problem(at + "no text");
    else if (!FormatComposite(*text, args)) data.Problem(at + "does not format");
    else if (Placeholders(*text) != Placeholders(row.English)) data.Problem(at + "placeholders differ from English");
  }
}

// Text keys in the code: six-digit string literals that start with 10.
std::set<std::string> KeysInCode(const std::string& sourceDir) {
  // The quotes belong to the pattern: "100123" matches, the longer "1001234" does not. Because the
  // pattern contains )" itself, the raw string needs a named delimiter.
  static const std::regex key(R"delim("(10\d{4})")delim");
  std::set<std::string> keys;
  std::filesystem::path root = std::filesystem::path(sourceDir) / "game";
  std::error_code ec;
  // With ec, a root that cannot be opened gives an empty walk instead of an exception, and
  // CheckTexts reports the empty result.
  for (auto& entry : std::filesystem::recursive_directory_iterator(root, ec)) {
    auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    std::string code = text.str();
    for (auto it = std::sregex_iterator(code.begin(), code.end(), key); it != std::sregex_iterator(); ++it)
      keys.insert((*it)[1]);
  }
  return keys;
}

void Need(Catalogue& data, const std::string& key, const std::string& user) {
  if (!data.Text(key)) data.Problem(user + ": text key " + key + " is not in LocalizationData");
}

}  // namespace

void CheckTexts(Catalogue& data, const std::string& sourceDir) {
  for (const LocalizationData& row : *data.texts) CheckRow(data, row);
  for (ThemeData& theme : *data.themes) Need(data, theme.ThemeName, "ThemeData " + theme.ID);
  for (MissionData& mission : *data.missions) {
    std::string user = "MissionData " + std::to_string(mission.ID);
    for (int phase = 0; phase < mission.PhaseNum; ++phase) mission.GetTitle(phase);
    // An unset mTitle adds no title keys; the description is still checked.
    for (const std::string& key : mission.mTitle.value_or(std::vector<std::string>{})) Need(data, key, user);
    Need(data, mission.Description, user);
  }
  for (const auto* keys : {&GameDefine::BuffNameID, &GameDefine::BuffDecID})
    for (const std::string& key : *keys) Need(data, key, "GameDefine");
  std::set<std::string> used = KeysInCode(sourceDir);
  // Without this test, a wrong source directory would let the loop below pass with nothing
  // checked.
  if (used.empty()) data.Problem("no text keys found under " + sourceDir + "/game");
  for (const std::string& key : used) Need(data, key, "game code");
}
