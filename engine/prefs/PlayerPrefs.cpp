#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/prefs/PrefsDatabase.h"

namespace PlayerPrefs {
namespace {

struct Store {
  bool opened = false;
  std::unique_ptr<PrefsDatabase> database;  // none: memory only
  PrefsDatabase::Values values;
  PrefsDatabase::Changes pending;
};

Store& store() {
  static Store s;
  return s;
}

Store& opened() {
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    Engine::hooks().reset += [] { Close(); };
  }
  Store& s = store();
  if (!s.opened) {
    s.opened = true;
    s.database = PrefsDatabase::Open(StorePath(), s.values);
  }
  return s;
}

void write(const std::string& key, PrefsDatabase::Value value) {
  Store& s = opened();
  s.values[key] = value;
  s.pending.writes[key] = std::move(value);
}

}  // namespace

int32_t GetInt(const std::string& key, int32_t defaultValue) {
  Store& s = opened();
  auto it = s.values.find(key);
  if (it == s.values.end()) return defaultValue;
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
  s.pending.writes[key] = std::nullopt;
}

void DeleteAll() {
  Store& s = opened();
  s.values.clear();
  s.pending = {};
  s.pending.clearAll = true;
}

bool Save() {
  Store& s = opened();
  if (s.pending.empty()) return true;
  if (!s.database) return false;
  if (!s.database->Commit(s.pending)) return false;
  s.pending = {};
  return true;
}

void Close() {
  store() = Store{};
  Closed().Invoke();
}

Event<>& Closed() {
  static Event<> closed;
  return closed;
}

std::string StorePath() { return Files::PersistentDataPath() + "/prefs.sqlite"; }

}  // namespace PlayerPrefs
