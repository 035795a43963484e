#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The game's places on disk: the persistent data directory (saves, preferences, logs)
// and the asset folders (shipped sources and assets built at build time).
namespace Files {

// $TRIOHEAP_DATA_DIR, else $XDG_DATA_HOME/trioheap, else ~/.local/share/trioheap.
// SetPersistentDataPath overrides it (the --data-dir option); the folder is created on use.
std::string PersistentDataPath();
void SetPersistentDataPath(const std::string& path);

// Folders searched for assets, in order: the built assets, then the shipped sources.
// $TRIOHEAP_ASSETS_DIR, when set, is searched first.
std::vector<std::string> AssetRoots();
void SetAssetRoots(std::vector<std::string> roots);
// Full path of an asset found under the roots with one of the extensions (empty: as given).
std::optional<std::string> FindAsset(const std::string& relativePath,
                                     const std::vector<std::string>& extensions = {""});

bool Exists(const std::string& path);
bool Delete(const std::string& path);
std::optional<std::string> ReadText(const std::string& path);
std::optional<std::vector<unsigned char>> ReadBytes(const std::string& path);
// Writes to a temporary file beside the target and renames it over, so a crash
// leaves either the old or the new content, never a mix.
bool WriteAtomic(const std::string& path, const void* data, size_t size);
bool WriteAtomic(const std::string& path, const std::string& text);
bool EnsureDirectory(const std::string& path);
// Why files cannot be kept in the folder (created when missing), or none when they can:
// a probe file is written there and removed.
std::optional<std::string> WritableDirectoryProblem(const std::string& path);
// A file that has grown to maxBytes or more becomes path + ".1" (replacing an older one),
// so a log that is appended to across runs keeps at most about twice that size.
void RotateIfLarger(const std::string& path, uintmax_t maxBytes);

}  // namespace Files
