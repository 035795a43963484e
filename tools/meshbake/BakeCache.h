#pragma once
#include <cstdint>
#include <string>

// Remembers what each baked file was made from, so unchanged models are not baked again.
// The key of a model is a hash of its inputs and of the baking tool itself.
namespace BakeCache {

uint64_t Hash(const void* data, size_t size, uint64_t seed = 1469598103934665603ull);
uint64_t Hash(const std::string& text, uint64_t seed = 1469598103934665603ull);
// A hash of the running program, so a changed tool bakes everything again.
uint64_t ToolHash();

// True when `output` exists and was baked with this key (kept in "<output>.key").
bool IsFresh(const std::string& output, uint64_t key);
void Remember(const std::string& output, uint64_t key);

}  // namespace BakeCache
