#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ModelAsset.h"

// The baked model format (".mdl"): a little-endian binary with a magic, a version and
// length-prefixed sections. The reader checks every count and index against the data,
// so a damaged file loads as none (and logs why) instead of crashing the game.
namespace ModelFile {

constexpr uint32_t kVersion = 1;
constexpr size_t kMaxHullPoints = 32;

std::vector<uint8_t> Write(const ModelAsset& model);
// `source` names the data in log lines.
std::optional<ModelAsset> Read(const uint8_t* data, size_t size, const std::string& source);

bool Save(const std::string& path, const ModelAsset& model);
std::optional<ModelAsset> Load(const std::string& path);

}  // namespace ModelFile
