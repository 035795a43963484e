/*
 * Holds the fixed table of UI colours and looks them up by name. An unknown name throws, so a
 * misspelt colour stops the work instead of painting something unintended.
 */
#include "Palette.h"

#include <map>
#include <stdexcept>

Palette PaletteNamed(const std::string& name) {
  // Built once, on first use. Rows follow the field order of Palette, light, base, dark, edge, so
  // swapping two values swaps highlight and shade without any compile error.
  static const std::map<std::string, Palette> palettes = {
      {"green", {Hex("#9cf06a"), Hex("#4fc72c"), Hex("#2f9417"), Hex("#1d6a0d")}},
      {"orange", {Hex("#ffd36b"), Hex("#ff9e1f"), Hex("#e06a0a"), Hex("#a84a06")}},
      {"blue", {Hex("#8fdcff"), Hex("#33a6f7"), Hex("#1b6fd0"), Hex("#124c99")}},
      {"red", {Hex("#ff9a88"), Hex("#f4493b"), Hex("#c4261d"), Hex("#8a1712")}},
      {"purple", {Hex("#d3a8ff"), Hex("#9b5cf2"), Hex("#6a35c4"), Hex("#47208f")}},
      {"yellow", {Hex("#fff59a"), Hex("#ffd526"), Hex("#e8a400"), Hex("#a87400")}},
      {"grey", {Hex("#f0f2f6"), Hex("#b9c0cc"), Hex("#838c9c"), Hex("#5a6272")}},
      {"pink", {Hex("#ffc4e2"), Hex("#ff70b8"), Hex("#db3f8c"), Hex("#a02462")}},
      {"teal", {Hex("#8ff5e2"), Hex("#22c9aa"), Hex("#12927a"), Hex("#0a6555")}},
      {"cream", {Hex("#fffcf3"), Hex("#fff0d2"), Hex("#efd3a2"), Hex("#c99a5b")}},
      {"wood", {Hex("#f2c184"), Hex("#d9924a"), Hex("#b06a2c"), Hex("#7a4318")}},
      {"night", {Hex("#6e6aa8"), Hex("#3b3775"), Hex("#27235a"), Hex("#15123a")}},
  };
  auto it = palettes.find(name);
  if (it == palettes.end()) throw std::runtime_error("unknown colour " + name);
  return it->second;
}
