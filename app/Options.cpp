/*
 * Turns the command line into an Options value and supplies the help text. ParseOptions walks the
 * arguments once from left to right, with a shared lambda fetching the value that follows an
 * option. Mistakes are collected in errors instead of ending the walk, so a caller can report
 * several together. Rules that involve two options are checked after the loop, which makes them
 * independent of the order on the command line. ParseDateTime reads dates for --date and
 * --challenge and can also be called alone.
 */
#include "app/Options.h"

#include <algorithm>
#include <charconv>

#include "game/data/LocalizationType.h"
#include "game/scene/ScreenCatalog.h"

namespace {

const std::vector<std::string> kDemos = {"heap", "ui"};
// Written in lower case because ParseOptions folds the given tier before comparing. The list
// serves both the check and the error text.
const std::vector<std::string> kQualities = {"worst", "low", "medium", "high"};

// Lists values as a sentence would: "heap or ui" for two, "worst, low, medium or high" for four. A
// single value stands alone, and an empty list gives an empty string.
std::string joined(const std::vector<std::string>& values) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) text += (i ? (i + 1 == values.size() ? " or " : ", ") : "") + values[i];
  return text;
}

std::vector<std::string> languageCodes() {
  return {Localizations::Codes.begin(), Localizations::Codes.end()};
}

bool isOneOf(const std::string& value, const std::vector<std::string>& values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// Accepts the text only if the number fills it entirely: "12" passes, while "", " 12", "+12",
// "12x" and values too large for T fail. A failure can still have written to out, since "12x"
// stores 12 before the end check, so callers must go by the result.
template <class T>
bool parseNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<LocalDateTime> ParseDateTime(const std::string& text) {
  LocalDateTime t;
  // Reads length characters at a fixed position. The bounds test comes first, so a text that is
  // too short fails without being cut.
  auto field = [&](size_t at, size_t length, int& out) {
    return at + length <= text.size() && parseNumber(text.substr(at, length), out);
  };
  // The length test has to stay in front, since text[4] and text[7] are read without a check of
  // their own. In "2026-03-01" the year fills positions 0 to 3, the month 5 and 6, the day 8 and
  // 9.
  bool date = text.size() >= 10 && text[4] == '-' && text[7] == '-' && field(0, 4, t.year) && field(5, 2, t.month) &&
              field(8, 2, t.day);
  // The month is tested before the day so that DaysInMonth is asked only about months 1 to 12.
  if (!date || t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > Clock::DaysInMonth(t.year, t.month))
    return std::nullopt;
  // A date without a time means noon.
  if (text.size() == 10) {
    t.hour = 12;
    return t;
  }
  // Only two lengths can carry a time: 16 characters as in 2026-03-01T23:59, or 19 with seconds.
  // Without seconds, t.second keeps its initial value.
  bool time = (text.size() == 16 || text.size() == 19) && text[10] == 'T' && text[13] == ':' && field(11, 2, t.hour) &&
              field(14, 2, t.minute) && (text.size() == 16 || (text[16] == ':' && field(17, 2, t.second)));
  if (!time || t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
  return t;
}

// The list of screens is spliced in from ScreenCatalog in the middle of the --screen entry, so it
// has to end with a line break for the lines after it to start properly.
std::string OptionsUsage() {
  return "usage: trioheap [options]\n"
         "  --headless          run without a window\n"
         "  --seed N            seed the random generator (reproduces a run)\n"
         "  --data-dir DIR      where progress and logs are kept\n"
         "  --frames N          stop after N frames\n"
         "  --screenshot FILE   write the last frame to a PNG (with --frames N: frame N)\n"
         "  --window WxH        the window's size in pixels, e.g. 399x711\n"
         "  --demo NAME         show a demo scene (heap, ui)\n"
         "  --no-native         run without the native side (no adverts, no analytics)\n"
         "  --instant-ads       stand-in adverts are ready at once and close by themselves\n"
         "  --fps               show the frame time and rate in the lower left corner\n"
         "  --lang CODE         display language (en, ja, ko, ... as in the text table)\n"
         "  --quality TIER      quality tier: worst, low, medium or high\n"
         "  --level N           start level N directly\n"
         "  --style tap|drag    play style for this run\n"
         "  --bot good|careless a bot plays the level (with --level) and prints the outcome;\n"
         "                      with --screenshot it plays in the window\n"
         "  --levels A-B        with --bot: play levels A to B in a row through the menu; a level\n"
         "                      that stops making progress is reported as a stall and ends the run\n"
         "                      (adverts close by themselves); with --screenshot it plays in the window\n"
         "  --countdown on|off  developer option: the level clock runs (on) or stands (off)\n"
         "                      whatever the player has unlocked, e.g. for long bot series\n"
         "  --boosters LIST     with --levels: the bot picks these boosters on the level start\n"
         "                      screen (magnet,clock,wand), buying one with coins when it has none\n"
         "  --pause-after S     with --levels: the bot pauses S seconds into each level and\n"
         "                      continues a second later\n"
         "  --date YYYY-MM-DD[THH:MM]  today's local date and time for this run (the clock runs on\n"
         "                      from there); default noon\n"
         "  --challenge YYYY-MM-DD  with --bot: that day becomes today and the bot plays its three\n"
         "                      challenges from the calendar, printing each outcome (adverts\n"
         "                      close by themselves)\n"
         "  --room NAME         open a game room through the menu (list, click, drag, classic);\n"
         "                      with --bot the bot plays it and prints the outcome\n"
         "  --save-level-at N   write the level in play to the snapshot file (PlayerSave.dat) at frame N\n"
         "  --resume-snapshot   start from the snapshot file instead of the menu\n"
         "  --screen NAME       open a screen straight away, with the state it needs:\n" +
         ScreenCatalog::Usage() +
         "                      with --screenshot and no --frames, the picture is taken once it\n"
         "                      has settled; --headless runs until then\n"
         "  --help              this text\n";
}

Options ParseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Moves i on to the value, so the loop doesn't read it again as an option. Whatever comes next
    // is taken as it stands: in "--data-dir --fps" the directory becomes "--fps". At the end of
    // the line it records an error and leaves out unchanged.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        o.errors.push_back(arg + " needs a value");
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "--headless") o.headless = true;
    else if (arg == "--help" || arg == "-h") o.help = true;
    else if (arg == "--seed") {
      uint32_t seed = 0;
      // Parsed as unsigned 32-bit, so "-1" and 4294967296 are refused. A missing value yields two
      // messages, one from the lambda and one from here.
      if (value(v) && parseNumber(v, seed)) o.seed = seed;
      else o.errors.push_back("--seed takes a whole number");
    } else if (arg == "--data-dir") value(o.dataDir);
    else if (arg == "--frames") {
      // Zero is a valid count; the default of -1 is what marks the option as not given.
      if (!(value(v) && parseNumber(v, o.frames) && o.frames >= 0)) o.errors.push_back("--frames takes a count");
    } else if (arg == "--screenshot") value(o.screenshot);
    else if (arg == "--window") {
      // npos stands for both a missing value and a missing x, so one test covers them. "399x711"
      // splits at position 3 into 399 and 711, and sides below 64 are refused.
      auto x = value(v) ? v.find('x') : std::string::npos;
      if (x == std::string::npos || !parseNumber(v.substr(0, x), o.windowWidth) ||
          !parseNumber(v.substr(x + 1), o.windowHeight) || o.windowWidth < 64 || o.windowHeight < 64)
        o.errors.push_back("--window takes a size such as 399x711");
    }
    else if (arg == "--no-native") o.noNative = true;
    else if (arg == "--instant-ads") o.instantAds = true;
    else if (arg == "--fps") o.fps = true;
    else if (arg == "--lang") {
      if (value(o.language) && !isOneOf(o.language, languageCodes()))
        o.errors.push_back("unknown language " + o.language + "; --lang is one of " + joined(languageCodes()));
    } else if (arg == "--quality") {
      // Folding first lets "HIGH" pass as "high". The test for an empty string below avoids a
      // second message when the value was missing.
      if (value(o.quality)) std::transform(o.quality.begin(), o.quality.end(), o.quality.begin(), ::tolower);
      if (!o.quality.empty() && !isOneOf(o.quality, kQualities))
        o.errors.push_back("unknown quality tier " + o.quality + "; --quality is " + joined(kQualities));
    } else if (arg == "--countdown") {
      // An empty v means that the value was missing. countdown then stays unset, which is
      // different from off: unset pins nothing.
      if (value(v) && v != "on" && v != "off") o.errors.push_back("--countdown is on or off");
      else if (!v.empty()) o.countdown = v == "on";
    }
    else if (arg == "--level") {
      if (!(value(v) && parseNumber(v, o.level) && o.level >= 1)) o.errors.push_back("--level takes a level number");
    } else if (arg == "--bot") {
      if (value(o.bot) && o.bot != "good" && o.bot != "careless") o.errors.push_back("--bot is good or careless");
    } else if (arg == "--levels") {
      // Splits at the first dash, so "1-20" gives 1 and 20, and "5-5" is a range of one level.
      // "-3-5" fails because the part before its first dash is empty.
      auto dash = value(v) ? v.find('-') : std::string::npos;
      if (dash == std::string::npos || !parseNumber(v.substr(0, dash), o.firstLevel) ||
          !parseNumber(v.substr(dash + 1), o.lastLevel) || o.firstLevel < 1 || o.lastLevel < o.firstLevel)
        o.errors.push_back("--levels takes a range such as 1-20");
    } else if (arg == "--style") {
      if (value(o.style) && o.style != "tap" && o.style != "drag") o.errors.push_back("--style is tap or drag");
    }
    else if (arg == "--boosters") {
      if (value(v)) {
        size_t start = 0;
        // With <= the loop also visits the empty name after a trailing comma, so "magnet," is
        // reported as an error. Naming a booster twice changes nothing, because its bit is already
        // set.
        while (start <= v.size()) {
          // find returns npos for the last name; capping it at the length keeps comma + 1 from
          // wrapping round to 0 and starting over. "magnet,wand" is cut at 6 and 11 and sets bits
          // 1 and 4, giving 5.
          size_t comma = std::min(v.find(',', start), v.size());
          std::string name = v.substr(start, comma - start);
          if (name == "magnet") o.boosters |= 1;
          else if (name == "clock") o.boosters |= 2;
          else if (name == "wand") o.boosters |= 4;
          else o.errors.push_back("--boosters takes magnet, clock and wand, separated by commas");
          start = comma + 1;
        }
      }
    } else if (arg == "--pause-after") {
      // Read into a local first, so pauseAfter keeps its 0 unless the value is accepted.
      float seconds = 0;
      if (!(value(v) && parseNumber(v, seconds) && seconds > 0)) o.errors.push_back("--pause-after takes seconds");
      else o.pauseAfter = seconds;
    }
    else if (arg == "--room") {
      if (value(o.room) && o.room != "list" && o.room != "click" && o.room != "drag" && o.room != "classic")
        o.errors.push_back("--room is list, click, drag or classic");
    }
    else if (arg == "--demo") {
      if (value(o.demo) && !isOneOf(o.demo, kDemos))
        o.errors.push_back("unknown demo " + o.demo + "; --demo is " + joined(kDemos));
    } else if (arg == "--save-level-at") {
      if (!(value(v) && parseNumber(v, o.saveLevelAtFrame) && o.saveLevelAtFrame >= 0))
        o.errors.push_back("--save-level-at takes a frame number");
    } else if (arg == "--resume-snapshot") o.resumeSnapshot = true;
    else if (arg == "--date" || arg == "--challenge") {
      // Both options share one reader and one message, and differ only in the field they fill.
      std::optional<LocalDateTime> when = value(v) ? ParseDateTime(v) : std::nullopt;
      if (!when) o.errors.push_back(arg + " takes a date such as 2026-03-01 or 2026-03-01T23:59");
      else if (arg == "--date") o.date = when;
      else o.challenge = when;
    } else if (arg == "--screen") {
      if (value(o.screen) && !ScreenCatalog::Find(o.screen)) o.errors.push_back("unknown screen " + o.screen);
    }
    else o.errors.push_back("unknown option " + arg);
  }
  // firstLevel is above 0 only when --levels supplied a number, so it serves as the sign that the
  // option was used.
  if (o.firstLevel > 0 && o.bot.empty()) o.errors.push_back("--levels needs --bot good or --bot careless");
  if (o.firstLevel > 0) o.instantAds = true;  // no one is there to close the stand-in adverts
  if (o.challenge && o.bot.empty()) o.errors.push_back("--challenge needs --bot good|careless");
  if (o.challenge) o.instantAds = true;  // no one is there to close the stand-in adverts
  if (!o.screen.empty() && (!o.bot.empty() || !o.demo.empty()))
    o.errors.push_back("--screen opens the game's own screen: not with --bot or --demo");
  return o;
}
