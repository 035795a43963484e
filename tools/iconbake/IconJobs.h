#pragma once
#include <optional>
#include <string>
#include <vector>

#include "tools/iconbake/IconPose.h"

// One icon to draw: its sprite name, the atlas it goes into and the kind it shows.
struct IconJob {
  std::string name;     // "icon_<ResName>" for kinds; the store's own name for store entries
  std::string atlas;    // "Atlas/Items" or "Atlas/Match"
  std::string resName;  // the baked model "Models/Items/<resName>"
  std::string poseText;  // showcase rotation and scale as written, part of the cache key
  IconPose pose;
};

inline constexpr const char* kItemsAtlas = "Atlas/Items";
inline constexpr const char* kStoreAtlas = "Atlas/Match";

// Every kind of the object manifest, then every store entry of the store table (its "ResID"
// is a kind's ID). None (and a log line) when a file is missing or a store entry names no kind.
std::optional<std::vector<IconJob>> ReadIconJobs(const std::string& manifestPath, const std::string& storePath);
