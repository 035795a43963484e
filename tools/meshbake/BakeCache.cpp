/*
 * Decides whether a baked output can be reused by comparing a 64-bit key with the decimal text
 * kept in a file beside it.
 */
#include "tools/meshbake/BakeCache.h"

#include "engine/core/Files.h"

namespace BakeCache {

uint64_t Hash(const void* data, size_t size, uint64_t seed) {
  auto bytes = static_cast<const unsigned char*>(data);
  uint64_t h = seed;
  // FNV-1a: xor first, then multiply, wrapping at 64 bits. Passing an earlier result as the seed
  // chains several inputs into one key.
  for (size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
  return h;
}

uint64_t Hash(const std::string& text, uint64_t seed) { return Hash(text.data(), text.size(), seed); }

uint64_t ToolHash() {
  auto self = Files::ReadBytes("/proc/self/exe");
  return self ? Hash(self->data(), self->size()) : 0;
}

bool IsFresh(const std::string& output, uint64_t key) {
  // A key file left behind without its output does not count as fresh.
  if (!Files::Exists(output)) return false;
  auto stored = Files::ReadText(output + ".key");
  return stored && *stored == std::to_string(key);
}

void Remember(const std::string& output, uint64_t key) { Files::WriteAtomic(output + ".key", std::to_string(key)); }

}  // namespace BakeCache
