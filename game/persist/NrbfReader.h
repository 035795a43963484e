#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "game/persist/NrbfGraph.h"

// Reads a .NET binary object stream (MS-NRBF) written with member types, as the standard
// formatter writes it. Every count and length is checked against the bytes left and against
// fixed limits, so a damaged or hostile stream is refused, never followed out of bounds.
namespace NrbfReader {

constexpr int kMaxDepth = 64;              // records nested inside records
constexpr int32_t kMaxArrayLength = 1 << 16;
constexpr int64_t kMaxElements = 1 << 18;  // all arrays of a stream together

// The stream's objects, or none with the reason in `error`.
std::optional<NrbfGraph> Read(std::span<const uint8_t> bytes, std::string& error);

}  // namespace NrbfReader
