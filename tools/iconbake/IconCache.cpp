/*
 * Keeps a map from icon to input hash, read from a text file on construction and written back by
 * Save. A missing file simply gives an empty map, so no icon counts as fresh.
 */
#include "tools/iconbake/IconCache.h"

#include <fstream>
#include <sstream>

IconCache::IconCache(std::string file) : file_(std::move(file)) {
  std::ifstream in(file_);
  std::string icon;
  uint64_t key = 0;
  while (in >> icon >> std::hex >> key) keys_[icon] = key;
}

bool IconCache::Fresh(const std::string& icon, uint64_t key) const {
  auto it = keys_.find(icon);
  return it != keys_.end() && it->second == key;
}

bool IconCache::Save() const {
  std::ofstream out(file_);
  for (const auto& [icon, key] : keys_) out << icon << ' ' << std::hex << key << '\n';
  return bool(out);
}

// Order matters, because each byte is mixed into the hash of those before it.
uint64_t IconCache::Key(std::initializer_list<std::string_view> pieces) {
  uint64_t h = 1469598103934665603ull;
  for (std::string_view piece : pieces) {
    for (unsigned char c : piece) h = (h ^ c) * 1099511628211ull;
    h = (h ^ 0xff) * 1099511628211ull;  // keeps "ab"+"c" apart from "a"+"bc"
  }
  return h;
}
