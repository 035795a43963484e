/*
 * Gives each test a temporary asset folder in front of the saved roots and puts loaded data, play
 * style, quality and random seed into a known state. Write and Remove change a table there and
 * unload the resources, so that a later load reads the changed folder.
 */
#include "tests/game/data/TableFiles.h"

#include <fstream>

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "game/core/Links.h"
#include "game/data/DataManager.h"

void TableFiles::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Suite and test name keep the folders apart; clearing first removes what an aborted run left
  // behind.
  root = std::filesystem::temp_directory_path() /
         ("trioheap-data-" + std::string(info->test_suite_name()) + "-" + info->name());
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "Data");
  savedRoots_ = Files::AssetRoots();
  std::vector<std::string> roots{root.string()};
  roots.insert(roots.end(), savedRoots_.begin(), savedRoots_.end());
  Files::SetAssetRoots(roots);
  Resources::UnloadAll();
  DataManager::Unload();
  Links::IsClickEnterFlag.Set([] { return true; });
  Links::IsWorstQuality.Set([] { return false; });
  Random::InitState(7);
}

void TableFiles::TearDown() {
  Files::SetAssetRoots(savedRoots_);
  Resources::UnloadAll();
  DataManager::Unload();
  Links::IsClickEnterFlag.Set([] { return true; });
  Links::IsWorstQuality.Set([] { return false; });
  std::filesystem::remove_all(root);
}

void TableFiles::Write(const std::string& name, const std::string& text) {
  // Binary mode keeps the line ends exactly as the test wrote them.
  std::ofstream(root / "Data" / (name + ".csv"), std::ios::binary) << text;
  Resources::UnloadAll();
}

void TableFiles::Remove(const std::string& name) {
  std::filesystem::remove(root / "Data" / (name + ".csv"));
  Resources::UnloadAll();
}
