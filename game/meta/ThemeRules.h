#pragma once
#include <functional>
#include <string>
#include <vector>

struct ThemeData;

// The themes' decisions: which theme can be played, where the chapter list and the pop-up
// open, how tall the level chooser is, and how far the new-theme bar starts.
struct ThemeRules {
  static constexpr const char* FirstTheme = "1";
  static constexpr float ChapterRowHeight = 275;
  static constexpr float LevelRowHeight = 110;
  static constexpr float ChooserMinHeight = 452;

  // Whether a box style has a model.
  using StyleKnown = std::function<bool(const std::string& style)>;

  // What keeps a theme from being played (no such theme, no kinds, an unknown box style);
  // empty when it can be played.
  static std::string Fault(const std::string& id, ThemeData* theme, const StyleKnown& styleKnown);
  // Checks the stored current theme: one that cannot be played is logged once and replaced
  // by the first theme in the store. Returns the theme in use.
  static std::string CheckStoredTheme(const StyleKnown& styleKnown);

  // The chapter that holds the level: the first theme with UnlockLevel <= level <= MaxLevel,
  // the last theme when none does.
  static int ChapterIndex(int level, const std::vector<ThemeData>& themes);
  // How far the chapter list is scrolled to show a chapter near the top (the list's end once
  // fewer than three chapters follow).
  static float ChapterScroll(int index, int count);
  // The chooser's content height for n level cells in rows of five.
  static float ChooserHeight(int n);
  // How far the pop-up's list is scrolled for the selected theme's position.
  static float PopupScroll(int selectedIndex);

  // The new-theme bar's start, in percent, between the previous unlock level and the new
  // theme's unlock level.
  static float NewThemeProgress(int level, int minLevel, int maxLevel);
  // The unlock level of the first theme whose range holds the level, 0 when none does.
  static int BandStart(int level, const std::vector<ThemeData>& themes);
  static float SliderValue(float percent) { return 0.2f + 0.8f * percent / 100; }
};
