#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Command-line options of the game.
struct Options {
  bool headless = false;
  std::optional<uint32_t> seed;
  std::string dataDir;
  int frames = -1;  // stop after this many frames (-1: run until quit)
  std::string screenshot;
  std::string demo;  // a demo scene to show instead of the game
  std::vector<std::string> errors;
  bool help = false;
};

Options ParseOptions(int argc, char** argv);
std::string OptionsUsage();
