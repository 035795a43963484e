/*
 * Reads the '#'-separated test settings into lists and answers the play-style question.
 */
#include "game/platform/GameSettingManager.h"

#include <cstdlib>

#include "engine/prefs/PlayerPrefs.h"
#include "game/persist/PrefsManager.h"

namespace {

std::vector<int> parseInts(const std::string& text) {
  std::vector<int> out;
  size_t start = 0;
  while (start <= text.size() && !text.empty()) {
    size_t end = text.find('#', start);
    std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Empty parts are skipped, so "3##5" gives 3 and 5; a part without leading digits becomes 0.
    if (!part.empty()) out.push_back(std::atoi(part.c_str()));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

}  // namespace

bool GameSettingManager::IsClickEnterFlag() {
  if (StyleOverride) return *StyleOverride;
  return PlayerPrefs::GetInt("UserClickEnter", 0) == 1 || PrefsManager::GetClickEnterFlag();
}

const std::vector<int>& GameSettingManager::GetColor() {
  // Parsed anew on each call, which refills the list behind any reference handed out earlier.
  ColorList = parseInts(ColorStr);
  return ColorList;
}

const std::vector<int>& GameSettingManager::GetSizes() {
  Sizes = parseInts(SizeStr);
  return Sizes;
}

const std::vector<std::string>& GameSettingManager::GetItems() {
  // Split once and then kept: a later change of ObjectID shows only after Items is cleared.
  if (!Items.empty() || ObjectID.empty()) return Items;
  size_t start = 0;
  for (;;) {
    size_t end = ObjectID.find('#', start);
    Items.push_back(ObjectID.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return Items;
}

int GameSettingManager::GetOneTypeNum(int index) {
  int n = int(GetItems().size());
  if (n == 0) return 0;
  // The remainder goes to the first items: 7 types over 3 items give 3, 2 and 2.
  return AllTypes / n + (index < AllTypes % n ? 1 : 0);
}
