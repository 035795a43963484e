#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Names of the 32 object layers, and masks of layers.
namespace Layers {

constexpr int Default = 0;
constexpr int IgnoreRaycast = 2;
constexpr int UI = 5;

void SetName(int layer, std::string name);
int NameToLayer(std::string_view name);  // -1 when unknown
std::string LayerToName(int layer);
uint32_t GetMask(const std::vector<std::string_view>& names);
constexpr uint32_t Bit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0; }
constexpr uint32_t kEverything = 0xFFFFFFFFu;

}  // namespace Layers
