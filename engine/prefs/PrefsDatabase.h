#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

// The preference store's file: one SQLite table of keys and values, with a write-ahead
// journal. Changes are committed in one transaction, so a crash or kill leaves the last
// committed state intact.
class PrefsDatabase {
 public:
  using Value = std::variant<int32_t, std::string>;
  using Values = std::map<std::string, Value>;

  // What changed since the last commit: an optional wipe, then per key a value or none (deleted).
  struct Changes {
    bool clearAll = false;
    std::map<std::string, std::optional<Value>> writes;
    bool empty() const { return !clearAll && writes.empty(); }
  };

  // Opens or creates the store and reads every value. A file that is not a sound store is
  // moved aside (logged) and a fresh one begun. A store that cannot be opened for another
  // reason (permission, a read-only folder, another program holding it) is left alone and
  // none is returned: the caller then keeps values in memory only.
  static std::unique_ptr<PrefsDatabase> Open(const std::string& path, Values& loaded);
  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  bool Commit(const Changes& changes);
  // Writes the journal into the store file and syncs it (the app is leaving the screen).
  bool Checkpoint();

 private:
  explicit PrefsDatabase(sqlite3* db) : db_(db) {}
  sqlite3* db_;
};
