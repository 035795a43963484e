#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

// Records keyed by one of their fields. The map points into `rows`, which it keeps alive.
template <class K, class T>
struct DataTable {
  std::shared_ptr<std::vector<T>> rows;
  std::unordered_map<K, T*> map;

  bool empty() const { return map.empty(); }
  size_t size() const { return map.size(); }
};

// Records grouped by one of their fields, file order kept inside each group.
template <class K, class T>
struct DataGroups {
  std::shared_ptr<std::vector<T>> rows;
  std::unordered_map<K, std::vector<T*>> map;

  bool empty() const { return map.empty(); }
};
