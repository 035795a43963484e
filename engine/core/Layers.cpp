/*
 * Keeps one table of 32 layer names, a few of them filled in on first use, and translates between
 * names, indices and bit masks.
 */
#include "engine/core/Layers.h"

#include <array>

namespace Layers {
namespace {

std::array<std::string, 32>& names() {
  static std::array<std::string, 32> n = [] {
    std::array<std::string, 32> a;
    a[0] = "Default";
    a[1] = "TransparentFX";
    a[2] = "Ignore Raycast";
    a[4] = "Water";
    a[5] = "UI";
    return a;
  }();
  return n;
}

}  // namespace

void SetName(int layer, std::string name) {
  if (layer >= 0 && layer < 32) names()[layer] = std::move(name);
}

int NameToLayer(std::string_view name) {
  // Unnamed slots are skipped, so an empty name gives -1; if two layers share a name, the lower
  // index wins.
  for (int i = 0; i < 32; ++i)
    if (!names()[i].empty() && names()[i] == name) return i;
  return -1;
}

std::string LayerToName(int layer) { return layer >= 0 && layer < 32 ? names()[layer] : std::string(); }

uint32_t GetMask(const std::vector<std::string_view>& list) {
  uint32_t mask = 0;
  // An unknown name gives -1, which Bit turns into 0, so it adds nothing. "Default" with "UI"
  // gives 1 | 32 = 33.
  for (auto n : list) mask |= Bit(NameToLayer(n));
  return mask;
}

}  // namespace Layers
