#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/persist/LevelInfoData.h"

// The level snapshot as a .NET binary object stream: the root LevelInfoData, its two lists
// (the platform's generic list class with _items, _size and _version), their ItemInfoData
// objects and the SerializableVector3 values written inside them, all of one library.
namespace LevelSnapshot {

inline const std::string LibraryName = "TrioHeap, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

std::vector<uint8_t> Write(const LevelInfoData& level);

// The snapshot held by the bytes, or none with the reason in `error`.
std::optional<LevelInfoData> Read(std::span<const uint8_t> bytes, std::string& error);

}  // namespace LevelSnapshot
