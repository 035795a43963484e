/*
 * Finds assets and the folder for saved data, and wraps reading, writing and replacing files.
 * Asset lookups walk a list of roots; the data path is an override or comes from the environment.
 * Filesystem failures mostly come back as false, none or a message instead of an exception. The
 * override and the roots are shared by the process without a lock.
 */
#include "engine/core/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace Files {
namespace {

std::string& overridePath() {
  static std::string path;
  return path;
}

std::vector<std::string>& assetRoots() {
  // Filled once, on first use, so a later change to the environment variable has no effect;
  // SetAssetRoots replaces the whole list.
  static std::vector<std::string> roots = [] {
    std::vector<std::string> r;
    // An empty variable counts as unset here and in defaultDataPath().
    if (const char* env = std::getenv("TRIOHEAP_ASSETS_DIR"); env && *env) r.push_back(env);
    r.push_back(TRIO_BUILT_ASSETS);
    r.push_back(TRIO_SOURCE_ASSETS);
    return r;
  }();
  return roots;
}

// Takes the first that is set: the program's own variable, the XDG data folder, the home folder,
// then the temporary folder. The environment is read again on each call.
std::string defaultDataPath() {
  if (const char* env = std::getenv("TRIOHEAP_DATA_DIR"); env && *env) return env;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return (fs::path(xdg) / "trioheap").string();
  if (const char* home = std::getenv("HOME"); home && *home)
    return (fs::path(home) / ".local" / "share" / "trioheap").string();
  return (fs::temp_directory_path() / "trioheap").string();
}

}  // namespace

// Creates the folder as a side effect, so callers can write into it directly.
std::string PersistentDataPath() {
  std::string path = overridePath().empty() ? defaultDataPath() : overridePath();
  EnsureDirectory(path);
  return path;
}

void SetPersistentDataPath(const std::string& path) { overridePath() = path; }

std::vector<std::string> AssetRoots() { return assetRoots(); }
void SetAssetRoots(std::vector<std::string> roots) { assetRoots() = std::move(roots); }

std::optional<std::string> FindAsset(const std::string& relativePath,
                                     const std::vector<std::string>& extensions) {
  // Roots take priority over extensions: with .png and .jpg wanted, a .jpg in the first root wins
  // over a .png in the second.
  for (const std::string& root : assetRoots()) {
    for (const std::string& ext : extensions) {
      fs::path candidate = fs::path(root) / (relativePath + ext);
      std::error_code ec;
      if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
  }
  return std::nullopt;
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// False also when there was nothing to delete. A folder that isn't empty is not removed.
bool Delete(const std::string& path) {
  std::error_code ec;
  return fs::remove(path, ec);
}

// An empty file gives an empty string, which differs from none for a file that can't be opened.
std::optional<std::string> ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::optional<std::vector<unsigned char>> ReadBytes(const std::string& path) {
  // Opens at the end so that the position gives the size; the seek back to 0 must come before the
  // read.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  std::vector<unsigned char> bytes(size_t(in.tellg()));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()))) return std::nullopt;
  return bytes;
}

// Writes beside the target and renames over it, so readers find either the old or the new content.
// On failure the old file stays and the temporary one is removed.
bool WriteAtomic(const std::string& path, const void* data, size_t size) {
  std::string temp = path + ".tmp";
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) {
    Log::Error("Files: cannot write " + temp);
    return false;
  }
  bool ok = std::fwrite(data, 1, size, f) == size;
  ok = std::fflush(f) == 0 && ok;
  // The close stands before "&& ok" so that it runs even after a failed write; otherwise the
  // handle would leak.
  ok = std::fclose(f) == 0 && ok;
  std::error_code ec;
  if (ok) fs::rename(temp, path, ec);
  if (!ok || ec) {
    Log::Error("Files: cannot replace " + path);
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

bool WriteAtomic(const std::string& path, const std::string& text) {
  return WriteAtomic(path, text.data(), text.size());
}

bool EnsureDirectory(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  return !ec;
}

// Returns none when the folder can be used, else a reason to show. It creates a missing folder and
// leaves it there.
std::optional<std::string> WritableDirectoryProblem(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec) return "cannot create the folder: " + ec.message();
  if (!fs::is_directory(path, ec)) return "not a folder";
  std::string probe = (fs::path(path) / ".write-probe").string();
  // Tests by really writing a file, as an existing folder may still refuse writes.
  FILE* f = std::fopen(probe.c_str(), "wb");
  if (!f) return std::string("cannot write there: ") + std::strerror(errno);
  bool written = std::fputc('x', f) != EOF;
  // The byte may sit in the buffer until the close, so a full disk can show up only here.
  written = std::fclose(f) == 0 && written;
  fs::remove(probe, ec);
  if (!written) return "cannot write there";
  return std::nullopt;
}

// Reaching the limit is enough: with 1000, a file of 999 bytes stays and one of 1000 is moved. One
// old copy is kept, replaced at each rotation. A missing file sets the error code and is left
// alone.
void RotateIfLarger(const std::string& path, uintmax_t maxBytes) {
  std::error_code ec;
  uintmax_t size = fs::file_size(path, ec);
  if (ec || size < maxBytes) return;
  fs::rename(path, path + ".1", ec);
  if (ec) Log::Warning("Files: cannot rotate " + path + ": " + ec.message());
}

}  // namespace Files
