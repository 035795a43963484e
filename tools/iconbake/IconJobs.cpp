/*
 * Builds the job list from two tables: the manifest yields one job per kind, and each store row
 * then copies the job of the kind it refers to under its own sprite name and atlas. The manifest
 * must be read first, as store rows look up kinds by ID.
 */
#include "tools/iconbake/IconJobs.h"

#include <map>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "tools/meshbake/Manifest.h"

namespace {

// Game tables mark their key line and rows with a leading "*" column.
std::vector<std::map<std::string, std::string>> ReadGameTable(const std::string& text) {
  std::string body;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // "*,7,abc" becomes "7,abc"; lines without the mark are dropped, leaving the key line as the
    // first one for ReadCsvRows.
    if (line.rfind("*,", 0) == 0) body += line.substr(2) + "\n";
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return ReadCsvRows(body);
}

}  // namespace

std::optional<std::vector<IconJob>> ReadIconJobs(const std::string& manifestPath, const std::string& storePath) {
  auto manifest = Files::ReadText(manifestPath);
  auto store = Files::ReadText(storePath);
  if (!manifest || !store) {
    Log::Error("Icons: cannot read " + (manifest ? storePath : manifestPath));
    return std::nullopt;
  }
  std::vector<IconJob> jobs;
  std::map<std::string, IconJob> byId;
  for (auto& row : ReadCsvRows(*manifest)) {
    IconJob job{"icon_" + row["ResName"], kItemsAtlas, row["ResName"], row["UIRot"] + "/" + row["UIScale"],
                PoseFromShowcase(row["UIRot"], row["UIScale"])};
    byId[row["ID"]] = job;
    jobs.push_back(job);
  }
  for (auto& row : ReadGameTable(*store)) {
    auto kind = byId.find(row["ResID"]);
    if (kind == byId.end()) {
      Log::Error("Icons: store entry " + row["ID"] + " sells kind " + row["ResID"] + ", which the manifest lacks");
      return std::nullopt;
    }
    // The copy keeps resName and the pose, so a store entry leads to the same picture file as its
    // kind.
    IconJob job = kind->second;
    job.name = row["mIcon"];
    job.atlas = kStoreAtlas;
    jobs.push_back(job);
  }
  return jobs;
}
