#pragma once
#include <cstdint>
#include <map>
#include <string>

// Remembers what each icon was drawn from, so a rebuild draws only the icons whose model,
// pose, renderer or drawing style changed. Kept as "<icon> <key>" lines in one file.
class IconCache {
 public:
  explicit IconCache(std::string file);
  bool Fresh(const std::string& icon, uint64_t key) const;
  void Remember(const std::string& icon, uint64_t key) { keys_[icon] = key; }
  bool Save() const;

  // FNV-1a over the pieces, in order.
  static uint64_t Key(std::initializer_list<std::string_view> pieces);

 private:
  std::string file_;
  std::map<std::string, uint64_t> keys_;
};
