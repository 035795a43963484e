#pragma once
#include <string>

#include "Color.h"

// The shades one UI colour is drawn with: highlight, face, shade and edge.
struct Palette {
  Color light, base, dark, edge;
};

// Named game colours ("green", "orange", "blue", ...). Unknown names throw std::runtime_error.
Palette PaletteNamed(const std::string& name);
