/*
 * Serves typed preferences from memory and passes changes to a database in batches. The first use
 * through opened() registers the engine hooks and loads the stored values. Each change goes both
 * to `values`, which reads use, and to `pending`, which the end-of-frame Commit or an explicit
 * Save hands over. Close discards the whole store, and the next use loads it again.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/prefs/PrefsDatabase.h"

namespace PlayerPrefs {
namespace {

using SteadyClock = std::chrono::steady_clock;

// After a failed commit the end-of-frame commit waits this long before trying again, so a
// full disk or a store held elsewhere does not cost every frame a failing write.
constexpr auto kRetryPause = std::chrono::seconds(2);

struct Store {
  bool opened = false;
  std::unique_ptr<PrefsDatabase> database;  // none: memory only
  PrefsDatabase::Values values;
  PrefsDatabase::Changes pending;
  SteadyClock::time_point retryAfter{};
};

Store& store() {
  static Store s;
  return s;
}

Store& opened() {
  // Kept outside Store because Close resets that; otherwise every reopening would add another pair
  // of handlers.
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    Engine::hooks().reset += [] { Close(); };
    Engine::hooks().frameEnd += [] { Commit(); };
  }
  Store& s = store();
  if (!s.opened) {
    // Set even when opening gives no database, so a failure is not retried until after Close.
    s.opened = true;
    s.database = PrefsDatabase::Open(StorePath(), s.values);
  }
  return s;
}

void write(const std::string& key, PrefsDatabase::Value value) {
  Store& s = opened();
  // Copied here first, because the next line moves the value away.
  s.values[key] = value;
  s.pending.writes[key] = std::move(value);
}

bool commitPending(Store& s) {
  if (s.pending.empty()) return true;
  if (!s.database) return false;
  if (!s.database->Commit(s.pending)) {
    s.retryAfter = SteadyClock::now() + kRetryPause;
    return false;
  }
  // Cleared only after success, so a failed batch stays queued for the next attempt.
  s.pending = {};
  return true;
}

}  // namespace

int32_t GetInt(const std::string& key, int32_t defaultValue) {
  Store& s = opened();
  auto it = s.values.find(key);
  if (it == s.values.end()) return defaultValue;
  // A key holding the other type yields the default, not a conversion.
  const int32_t* value = std::get_if<int32_t>(&it->second);
  return value ? *value : defaultValue;
}

void SetInt(const std::string& key, int32_t value) { write(key, value); }

std::string GetString(const std::string& key, const std::string& defaultValue) {
  Store& s = opened();
  auto it = s.values.find(key);
  if (it == s.values.end()) return defaultValue;
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : defaultValue;
}

void SetString(const std::string& key, const std::string& value) { write(key, value); }

bool HasKey(const std::string& key) { return opened().values.contains(key); }

void DeleteKey(const std::string& key) {
  Store& s = opened();
  s.values.erase(key);
  // An empty entry records the deletion for the database; erasing from `values` changes only
  // memory.
  s.pending.writes[key] = std::nullopt;
}

void DeleteAll() {
  Store& s = opened();
  s.values.clear();
  // Earlier changes no longer matter once everything is cleared; later writes join this same
  // batch.
  s.pending = {};
  s.pending.clearAll = true;
}

bool Commit() {
  Store& s = store();
  // During the retry pause this returns false without touching the database.
  if (!s.opened || s.pending.empty() || SteadyClock::now() < s.retryAfter) return s.pending.empty();
  return commitPending(s);
}

bool Save() {
  Store& s = opened();
  // Ignores the retry pause, and the checkpoint runs even if this commit fails.
  bool committed = commitPending(s);
  return s.database && s.database->Checkpoint() && committed;
}

void Close() {
  store() = Store{};
  // Listeners run after the reset, so one that reads a preference opens the store afresh.
  Closed().Invoke();
}

Event<>& Closed() {
  static Event<> closed;
  return closed;
}

std::string StorePath() { return Files::PersistentDataPath() + "/prefs.sqlite"; }

}  // namespace PlayerPrefs
