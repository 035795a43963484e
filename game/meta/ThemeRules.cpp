/*
 * Decides on themes and levels by number alone, except for CheckStoredTheme, which reads the
 * stored theme and may replace it. The level ranges include both ends.
 */
#include "game/meta/ThemeRules.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/ThemeData.h"
#include "game/persist/PrefsManager.h"

std::string ThemeRules::Fault(const std::string& id, ThemeData* theme, const StyleKnown& styleKnown) {
  // Comes first because the later checks read the record; an empty styleKnown skips the style
  // check.
  if (!theme) return "no theme \"" + id + "\"";
  if (theme->GetResList().empty()) return "theme " + id + " has no object kinds";
  if (styleKnown && !styleKnown(theme->mContainer)) return "theme " + id + " has an unknown box style \"" + theme->mContainer + "\"";
  return {};
}

std::string ThemeRules::CheckStoredTheme(const StyleKnown& styleKnown) {
  // Lives as long as the program, so each bad id is logged once however often this is called.
  static std::set<std::string> reported;
  std::string id = PrefsManager::GetCurTheme();
  std::string fault = Fault(id, DataManager::GetThemeDataById(id), styleKnown);
  if (fault.empty()) return id;
  if (reported.insert(id).second) Log::Warning("Themes: " + fault + "; playing theme " + FirstTheme);
  PrefsManager::SetCurTheme(FirstTheme);
  return FirstTheme;
}

int ThemeRules::ChapterIndex(int level, const std::vector<ThemeData>& themes) {
  for (int i = 0; i < int(themes.size()); ++i)
    if (themes[i].UnlockLevel <= level && level <= themes[i].MaxLevel) return i;
  // An empty list gives 0, which is not a valid index then.
  return std::max(0, int(themes.size()) - 1);
}

float ThemeRules::ChapterScroll(int index, int count) {
  // With 10 chapters the last stop is 7, so chapter 8 scrolls to 7 * 275 = 1925.
  int last = std::max(0, count - 3);
  return float(std::min(index, last)) * ChapterRowHeight;
}

float ThemeRules::ChooserHeight(int n) {
  if (n <= 20) return ChooserMinHeight;
  // Counts the rows past the fourth, rounded up: 21 and 25 cells give one (562), 26 gives two
  // (672).
  return float((n - 16) / 5) * LevelRowHeight + ChooserMinHeight;
}

float ThemeRules::PopupScroll(int selectedIndex) { return selectedIndex < 9 ? 0 : 570; }

float ThemeRules::NewThemeProgress(int level, int minLevel, int maxLevel) {
  // Also keeps the division below from a zero span. Level 15 between 10 and 20 gives 50.
  if (minLevel >= maxLevel || maxLevel < level) return 0;
  return float(level - minLevel) * 100 / float(maxLevel - minLevel);
}

int ThemeRules::BandStart(int level, const std::vector<ThemeData>& themes) {
  for (const ThemeData& theme : themes)
    if (theme.UnlockLevel <= level && level <= theme.MaxLevel) return theme.UnlockLevel;
  return 0;
}
