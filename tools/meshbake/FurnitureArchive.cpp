/*
 * Opens a zipped furniture archive, lists its files and turns its catalogue text into entries that
 * can be looked up by id. Opening walks the whole zip for names, then reads and parses the
 * catalogue, and yields null if either the zip or the catalogue can't be read. Later reads go back
 * to the zip by name, so the handle stays open until the object is destroyed. All reads share the
 * zip's single current-file position, so two of them must not run at once on one archive.
 */
#include "tools/meshbake/FurnitureArchive.h"

#include <minizip/unzip.h>

#include <sstream>

#include "engine/core/Log.h"

std::unique_ptr<FurnitureArchive> FurnitureArchive::Open(const std::string& path) {
  unzFile zip = unzOpen(path.c_str());
  if (!zip) {
    Log::Error("Furniture archive " + path + " cannot be opened");
    return nullptr;
  }
  std::unique_ptr<FurnitureArchive> archive(new FurnitureArchive());
  archive->path_ = path;
  archive->zip_ = zip;
  for (int rc = unzGoToFirstFile(zip); rc == UNZ_OK; rc = unzGoToNextFile(zip)) {
    char name[512];
    unz_file_info info;
    if (unzGetCurrentFileInfo(zip, &info, name, sizeof(name), nullptr, 0, nullptr, 0) == UNZ_OK)
      archive->names_.push_back(name);
  }
  // Read moves the zip's current-file position, so it has to come after the listing loop, which
  // steps from that same position. On failure the unique_ptr closes the zip through the
  // destructor.
  auto catalogue = archive->Read("PluginFurnitureCatalog.properties");
  if (!catalogue) {
    Log::Error("Furniture archive " + path + " has no catalogue");
    return nullptr;
  }
  archive->ParseCatalogue(std::string(catalogue->begin(), catalogue->end()));
  return archive;
}

FurnitureArchive::~FurnitureArchive() {
  if (zip_) unzClose(static_cast<unzFile>(zip_));
}

const FurnitureEntry* FurnitureArchive::Find(const std::string& id) const {
  auto it = entries_.find(id);
  return it == entries_.end() ? nullptr : &it->second;
}

std::optional<std::vector<unsigned char>> FurnitureArchive::Read(const std::string& name) const {
  unzFile zip = static_cast<unzFile>(zip_);
  if (unzLocateFile(zip, name.c_str(), 1) != UNZ_OK) return std::nullopt;
  unz_file_info info;
  if (unzGetCurrentFileInfo(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return std::nullopt;
  if (unzOpenCurrentFile(zip) != UNZ_OK) return std::nullopt;
  std::vector<unsigned char> bytes(info.uncompressed_size);
  // An empty file is a valid result and skips the read. Otherwise a negative error code or a short
  // count differs from the expected size and is rejected below.
  int got = bytes.empty() ? 0 : unzReadCurrentFile(zip, bytes.data(), unsigned(bytes.size()));
  unzCloseCurrentFile(zip);
  if (got != int(bytes.size())) {
    Log::Error("Furniture archive " + path_ + ": " + name + " is damaged");
    return std::nullopt;
  }
  return bytes;
}

std::map<std::string, std::vector<unsigned char>> FurnitureArchive::ReadFolderOf(const std::string& name) const {
  // "teapot/teapot.obj" gives "teapot/". Without a slash, npos + 1 wraps to 0, the folder is empty
  // and every file in the archive matches.
  std::string folder = name.substr(0, name.rfind('/') + 1);
  std::map<std::string, std::vector<unsigned char>> files;
  for (const std::string& n : names_) {
    if (n.size() <= folder.size() || n.compare(0, folder.size(), folder) != 0 || n.back() == '/') continue;
    if (auto bytes = Read(n)) files[n] = std::move(*bytes);
  }
  return files;
}

void FurnitureArchive::ParseCatalogue(const std::string& text) {
  std::map<std::string, std::map<std::string, std::string>> byNumber;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t hash = line.find('#'), eq = line.find('=');
    // "name#3=Teapot" is stored as byNumber["3"]["name"] = "Teapot". A '#' that appears only after
    // the '=' belongs to the value, so such a line has no entry number and is skipped.
    if (line.empty() || line[0] == '#' || hash == std::string::npos || eq == std::string::npos || hash > eq) continue;
    byNumber[line.substr(hash + 1, eq - hash - 1)][line.substr(0, hash)] = line.substr(eq + 1);
  }
  for (auto& [number, keys] : byNumber) {
    FurnitureEntry e;
    const std::string& id = keys["id"];
    // "pack#teapot" becomes "teapot"; an id without '#' is kept whole, again because npos + 1 is
    // 0.
    e.id = id.substr(id.rfind('#') + 1);
    e.name = keys["name"];
    e.model = keys["model"];
    if (!e.model.empty() && e.model[0] == '/') e.model.erase(0, 1);
    e.creator = keys["creator"];
    std::istringstream rot(keys["modelRotation"]);
    std::array<float, 9> m;
    size_t read = 0;
    while (read < 9 && rot >> m[read]) ++read;
    // Fewer than nine readable numbers leave the identity rotation in place rather than a
    // half-filled matrix.
    if (read == 9) e.rotation = m;
    // A repeated id overwrites the earlier entry. Numbers are compared as strings, so entry "10"
    // is handled before entry "2".
    if (!e.id.empty() && !e.model.empty()) entries_[e.id] = e;
  }
}
