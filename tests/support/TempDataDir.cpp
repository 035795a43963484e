/*
 * Creates a uniquely named folder for the persistent data and deletes it when the object goes.
 */
#include "tests/support/TempDataDir.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/prefs/PlayerPrefs.h"

TempDataDir::TempDataDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "trioheap-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the six X's in place, so pattern is the real path only
  // from here on.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
  path_ = pattern;
  PlayerPrefs::Close();
  Files::SetPersistentDataPath(path_);
}

TempDataDir::~TempDataDir() {
  PlayerPrefs::Close();
  Files::SetPersistentDataPath("");
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}
