// The game's folders form layers; a file includes only its own layer and the layers below.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Bottom to top. Folders on one line share a layer and may include each other.
const std::vector<std::vector<std::string>> kLayers = {
    {"core"},
    {"data"},
    {"persist"},
    {"platform"},
    {"field"},
    {"screens/framework"},
    {"screens/level", "screens/menu", "meta", "rooms"},
    {"flow"},
    {"bot"},
    {"scene"},
};

// Includes against the order that are still to be removed: "file -> included".
const std::set<std::string> kExceptions = {};

// The layer of a path below game/ ("field/ItemBase.h"), or -1 when no layer claims it.
int LayerOf(const std::string& path) {
  int found = -1;
  // Holds the length of the best match so far, so if one listed folder were nested inside another,
  // the deeper one would decide the layer whatever their order in the table.
  size_t longest = 0;
  for (size_t layer = 0; layer < kLayers.size(); ++layer)
    for (const std::string& folder : kLayers[layer])
      if (path.rfind(folder + "/", 0) == 0 && folder.size() > longest) {
        found = int(layer);
        longest = folder.size();
      }
  return found;
}

struct Include {
  std::string file, included;
};

std::vector<Include> GameIncludes(const fs::path& game) {
  // Captures the path after "game/" up to the closing quote, in the form LayerOf expects.
  // Angle-bracket includes and quoted paths that do not start with "game/" do not match, so they
  // are not checked.
  static const std::regex include(R"(^\s*#\s*include\s*"game/([^"]+)\")");
  std::vector<Include> found;
  for (const auto& entry : fs::recursive_directory_iterator(game)) {
    if (!entry.is_regular_file()) continue;
    std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    // The generic form uses forward slashes on every platform, which LayerOf's prefix test and the
    // edge strings in kExceptions rely on.
    std::string file = fs::relative(entry.path(), game).generic_string();
    std::ifstream in(entry.path());
    std::string line;
    std::smatch m;
    while (std::getline(in, line))
      if (std::regex_search(line, m, include)) found.push_back({file, m[1].str()});
  }
  return found;
}

const fs::path kGame = fs::path(TRIO_SOURCE_DIR) / "game";

}  // namespace

TEST(Layers, EveryGameFolderHasALayer) {
  for (const auto& entry : fs::recursive_directory_iterator(kGame)) {
    if (!entry.is_regular_file()) continue;
    std::string file = fs::relative(entry.path(), kGame).generic_string();
    if (file.find('/') == std::string::npos) continue;  // the library's build file
    EXPECT_GE(LayerOf(file), 0) << file << " is in a folder no layer names";
  }
}

TEST(Layers, NoIncludeRunsUp) {
  std::vector<Include> includes = GameIncludes(kGame);
  // With few or no includes found, the loop below would have nothing to object to and the test
  // would pass without checking anything.
  ASSERT_GT(includes.size(), 100u) << "the game's sources were not found under " << kGame;
  std::set<std::string> stillThere;
  for (const Include& i : includes) {
    int from = LayerOf(i.file), to = LayerOf(i.included);
    // Layer numbers grow upward, so an include within a layer or downward passes. "field" (4)
    // including "screens/level" (6) gets past this line and is reported unless listed as an
    // exception. Paths without a layer are left to the folder test above.
    if (from < 0 || to < 0 || to <= from) continue;
    std::string edge = i.file + " -> " + i.included;
    if (kExceptions.count(edge)) {
      stillThere.insert(edge);
      continue;
    }
    ADD_FAILURE() << edge << ": " << kLayers[size_t(from)][0] << " may not include " << kLayers[size_t(to)][0]
                  << " (a lower part raises an event, or calls a link of core/Links.h)";
  }
  // An exception whose include no longer exists fails too, so the list can only shrink along with
  // the code.
  for (const std::string& edge : kExceptions)
    EXPECT_TRUE(stillThere.count(edge)) << edge << " is gone: take it off the exceptions";
}

TEST(Layers, TheOrderCatchesAnUpwardInclude) {
  // By the table these are 4 < 6, 5 < 6, 6 == 6 and 2 < 3. They pin the order itself, independent
  // of which includes the sources happen to contain.
  EXPECT_LT(LayerOf("field/ItemBase.cpp"), LayerOf("screens/level/UIGamePlay.h"));
  EXPECT_LT(LayerOf("screens/framework/UIManager.cpp"), LayerOf("screens/level/UIResult.h"));
  EXPECT_EQ(LayerOf("screens/menu/UIMenu.cpp"), LayerOf("meta/UIMission.h"));
  EXPECT_LT(LayerOf("persist/PrefsManager.cpp"), LayerOf("platform/FlurryManager.h"));
  EXPECT_EQ(LayerOf("unknown/File.h"), -1);
}
