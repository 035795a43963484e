#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"

// Command-line options of the game.
struct Options {
  bool headless = false;
  std::optional<uint32_t> seed;
  std::string dataDir;
  int frames = -1;  // stop after this many frames (-1: run until quit)
  std::string screenshot;
  int windowWidth = 0, windowHeight = 0;  // --window WxH
  bool noNative = false;    // run without the native side (every bridge call falls back)
  bool instantAds = false;  // stand-in adverts are ready at once and close by themselves
  bool fps = false;         // the frame-rate label in the lower left corner
  int level = 0;              // start this level directly
  std::string style;           // tap or drag: the play style for this run
  std::string bot;            // good or careless: a bot plays the level and reports
  int firstLevel = 0, lastLevel = 0;  // --levels A-B: the bot plays these through the menu
  std::optional<bool> countdown;  // --countdown on|off: pins whether the level clock runs
  int boosters = 0;        // --boosters: bit set of the boosters the bot picks before a level
  float pauseAfter = 0;    // --pause-after S: the bot pauses S seconds into each level
  std::string room;                   // list, click, drag or classic: opens a game room
  std::string quality;       // pins the quality tier (worst, low, medium, high)
  std::string language;     // overrides the system language ("en", "ja", "ko")
  std::string demo;  // a demo scene to show instead of the game
  int saveLevelAtFrame = -1;  // write the level in play to the snapshot file at this frame
  bool resumeSnapshot = false;  // start from the snapshot file instead of the menu
  std::string screen;  // a screen to open straight away (see ScreenCatalog)
  std::optional<LocalDateTime> date;       // --date: today's local date and time for this run
  std::optional<LocalDateTime> challenge;  // --challenge: the day whose challenges the bot plays
  std::vector<std::string> errors;
  bool help = false;
};

Options ParseOptions(int argc, char** argv);
// YYYY-MM-DD, optionally followed by THH:MM or THH:MM:SS; none when malformed or not a real day.
std::optional<LocalDateTime> ParseDateTime(const std::string& text);
std::string OptionsUsage();
