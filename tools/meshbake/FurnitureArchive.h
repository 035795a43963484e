#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One model entry of a furniture archive's catalogue.
struct FurnitureEntry {
  std::string id;       // the part after '#' in the catalogue id ("teapot")
  std::string name;
  std::string model;    // path of the OBJ inside the archive, without the leading '/'
  std::string creator;
  std::array<float, 9> rotation{1, 0, 0, 0, 1, 0, 0, 0, 1};  // row-major, applied to the model
};

// A ".sh3f" furniture archive (a zip file) of the installed furniture package, read in place.
class FurnitureArchive {
 public:
  static std::unique_ptr<FurnitureArchive> Open(const std::string& path);
  ~FurnitureArchive();

  const FurnitureEntry* Find(const std::string& id) const;
  std::optional<std::vector<unsigned char>> Read(const std::string& name) const;
  // Every file in the folder of `name` (the model's OBJ, MTL and textures), keyed by path.
  std::map<std::string, std::vector<unsigned char>> ReadFolderOf(const std::string& name) const;
  const std::string& path() const { return path_; }

 private:
  FurnitureArchive() = default;
  void ParseCatalogue(const std::string& text);

  std::string path_;
  void* zip_ = nullptr;
  std::vector<std::string> names_;
  std::map<std::string, FurnitureEntry> entries_;
};
