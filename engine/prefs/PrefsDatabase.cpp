/*
 * Keeps preferences in an SQLite file, and decides at opening whether a failing file is left alone
 * or replaced. Opening runs a chain of steps that stops at the first failure. The failure's code
 * then picks between running without a store and moving the file aside for one more try. Later
 * saves send a batch of changes through one transaction, which either lands whole or is rolled
 * back. Prepared statements live in short scopes, so they are finalised before the connection they
 * belong to is closed.
 */
#include "engine/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <filesystem>
#include <limits>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

// Owns one prepared statement for a scope. A failed prepare leaves the pointer null, which
// sqlite3_finalize accepts, so the destructor needs no check. An unfinalised statement would make
// sqlite3_close refuse to close the connection.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { ok_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK; }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool ok() const { return ok_; }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  bool ok_ = false;
};

// The handle is null when SQLite could not even allocate the connection, so there is no object to
// ask for a message.
std::string errorText(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

// Extended result codes keep the primary code in their low byte: 517 (SQLITE_BUSY_SNAPSHOT) & 0xff
// is 5, SQLITE_BUSY.
bool isBusy(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Only a file SQLite reads and finds unsound is a broken store; every other failure (no
// permission, a read-only or missing folder, a disk error) says nothing about the file.
bool isUnsound(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// The reason the last failing step gave. Open chooses by the code what happens to the file, so a
// step that returns false while opening must fill this in first.
struct Attempt {
  int code = SQLITE_OK;
  std::string message;
};

bool exec(sqlite3* db, const char* sql, Attempt& attempt) {
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) return true;
  attempt = {rc, errorText(db)};
  return false;
}

// A sound file gives one row reading "ok"; otherwise the rows describe the damage, and the first
// line is enough for the log. The query itself succeeds in that case, so SQLITE_CORRUPT is set by
// hand to make isUnsound recognise the file as broken.
bool checkIntegrity(sqlite3* db, Attempt& attempt) {
  Statement check(db, "PRAGMA quick_check");
  if (!check.ok()) {
    attempt = {sqlite3_errcode(db), errorText(db)};
    return false;
  }
  int rc = sqlite3_step(check.get());
  if (rc != SQLITE_ROW) {
    attempt = {rc, errorText(db)};
    return false;
  }
  auto text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
  std::string report = text ? text : "";
  if (report == "ok") return true;
  attempt = {SQLITE_CORRUPT, "integrity check: " + report.substr(0, report.find('\n'))};
  return false;
}

// Expects the value in column 1. An integer outside 32 bits, such as 2147483648, gives no value
// instead of wrapping to a negative one; so do reals and blobs.
std::optional<PrefsDatabase::Value> readValue(sqlite3_stmt* row) {
  switch (sqlite3_column_type(row, 1)) {
    case SQLITE_INTEGER: {
      sqlite3_int64 v = sqlite3_column_int64(row, 1);
      if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
      return PrefsDatabase::Value(int32_t(v));
    }
    case SQLITE_TEXT: {
      auto text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
      // The explicit byte count keeps text that contains zero bytes whole.
      return PrefsDatabase::Value(std::string(text, size_t(sqlite3_column_bytes(row, 1))));
    }
    default: return std::nullopt;
  }
}

// Entries of an unexpected kind are skipped, not fatal, and this pass leaves them in the table.
// Ending on anything but SQLITE_DONE means the read broke off, so the whole load fails.
bool loadAll(sqlite3* db, PrefsDatabase::Values& loaded, Attempt& attempt) {
  Statement select(db, "SELECT key, value FROM prefs");
  if (!select.ok()) {
    attempt = {sqlite3_errcode(db), errorText(db)};
    return false;
  }
  int rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    auto key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
    std::optional<PrefsDatabase::Value> value = readValue(select.get());
    if (!key || !value) {
      Log::Warning("PlayerPrefs: ignoring an entry that is not a 32-bit integer or text");
      continue;
    }
    loaded[std::string(key, size_t(sqlite3_column_bytes(select.get(), 0)))] = std::move(*value);
  }
  if (rc == SQLITE_DONE) return true;
  attempt = {rc, errorText(db)};
  return false;
}

// Commits go to a write-ahead journal: a commit is one append, cheap enough for every frame,
// and a killed process leaves every commit it finished. The journal is synced to disk at each
// checkpoint (Checkpoint, and whenever it grows past SQLite's automatic size).
bool useWriteAheadJournal(sqlite3* db, Attempt& attempt) {
  Statement mode(db, "PRAGMA journal_mode=WAL");
  if (!mode.ok() || sqlite3_step(mode.get()) != SQLITE_ROW) {
    attempt = {sqlite3_errcode(db), errorText(db)};
    return false;
  }
  auto text = reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0));
  bool wal = text && std::string(text) == "wal";
  if (!wal) Log::Warning("PlayerPrefs: no write-ahead journal on this file system; every save is synced instead");
  return exec(db, wal ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL", attempt);
}

// Opens the file and reads it whole; on failure the handle is closed and the reason kept.
sqlite3* tryOpen(const std::string& path, PrefsDatabase::Values& loaded, Attempt& attempt) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    // The message belongs to the connection, so it is copied before the close. A failed open
    // usually still hands out a handle that has to be closed.
    attempt = {rc, errorText(db)};
    sqlite3_close(db);
    return nullptr;
  }
  // Waits up to 2000 ms for another connection's lock before reporting busy. The setting stays
  // with the handle, so it also applies to Commit.
  sqlite3_busy_timeout(db, 2000);
  // The value column has no declared type, so SQLite stores what it is given: the string "42"
  // stays text and does not come back as an integer. The integrity check comes before the journal
  // switch, which may write to the file.
  bool ok = exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)", attempt) &&
            checkIntegrity(db, attempt) && useWriteAheadJournal(db, attempt) && loadAll(db, loaded, attempt);
  // SQLite falls back to read-only access when the file is write-protected, so a successful load
  // does not prove that saving would work. SQLITE_READONLY counts as neither busy nor unsound, so
  // Open leaves the file in place.
  if (ok && sqlite3_db_readonly(db, "main") == 1) {
    attempt = {SQLITE_READONLY, "the file cannot be written"};
    ok = false;
  }
  if (ok) return db;
  sqlite3_close(db);
  // Drops rows read before the failure, so neither a second try nor a memory-only run starts from
  // half a store.
  loaded.clear();
  return nullptr;
}

// Tries "x.broken", then "x.broken-2", "x.broken-3" and so on until a name is free, so several
// broken stores can be kept side by side.
std::string freeAsideName(const std::string& path) {
  for (int n = 1;; ++n) {
    std::string candidate = path + ".broken" + (n > 1 ? "-" + std::to_string(n) : "");
    std::error_code ec;
    if (!fs::exists(candidate, ec) && !fs::exists(candidate + "-journal", ec)) return candidate;
  }
}

// Moves the file and whatever SQLite keeps beside it out of the way.
bool moveAside(const std::string& path) {
  std::string aside = freeAsideName(path);
  std::error_code ec;
  bool moved = false;
  // The companions must move too: a journal left under the old name would be taken for that of the
  // fresh file.
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
    std::string from = path + suffix;
    if (!fs::exists(from, ec)) continue;
    fs::rename(from, aside + suffix, ec);
    if (ec) {
      Log::Error("PlayerPrefs: cannot move " + from + " aside: " + ec.message());
      return false;
    }
    moved = true;
  }
  if (moved) Log::Error("PlayerPrefs: moved the unreadable store to " + aside + "; starting a fresh one");
  // False when there was nothing to move; Open then does not try again.
  return moved;
}

}  // namespace

// The constructor is private, so std::make_unique cannot reach it. It is only given a handle that
// tryOpen returned, so the connection is not null in the other methods.
std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::string& path, Values& loaded) {
  Attempt attempt;
  if (sqlite3* db = tryOpen(path, loaded, attempt)) return std::unique_ptr<PrefsDatabase>(new PrefsDatabase(db));
  Log::Error("PlayerPrefs: cannot open " + path + ": " + attempt.message);
  if (isBusy(attempt.code)) {
    Log::Error("PlayerPrefs: the store is in use; preferences of this run are kept in memory only");
    return nullptr;
  }
  if (!isUnsound(attempt.code)) {
    Log::Error("PlayerPrefs: the store is left as it is; this run does not save progress");
    return nullptr;
  }
  // One retry, and only once the old file is out of the way; a second failure ends in the
  // memory-only case below.
  if (moveAside(path))
    if (sqlite3* db = tryOpen(path, loaded, attempt)) return std::unique_ptr<PrefsDatabase>(new PrefsDatabase(db));
  Log::Error("PlayerPrefs: no store could be made at " + path + "; preferences of this run are kept in memory only");
  return nullptr;
}

PrefsDatabase::~PrefsDatabase() { sqlite3_close(db_); }

// Passive mode does not wait for other connections to finish reading or writing. Without a
// write-ahead journal there is nothing to copy and the call succeeds.
bool PrefsDatabase::Checkpoint() {
  int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (rc == SQLITE_OK) return true;
  Log::Error("PlayerPrefs: cannot write the journal into the store: " + errorText(db_));
  return false;
}

namespace {

// Fills parameter 2. SQLITE_TRANSIENT makes SQLite take its own copy of the text.
bool bindValue(sqlite3_stmt* stmt, const PrefsDatabase::Value& value) {
  if (const int32_t* i = std::get_if<int32_t>(&value)) return sqlite3_bind_int(stmt, 2, *i) == SQLITE_OK;
  const std::string& s = std::get<std::string>(value);
  return sqlite3_bind_text(stmt, 2, s.data(), int(s.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

// The statement is reused for many keys, and SQLite refuses new bindings on a stepped statement
// until it is reset. A missing value means the erase statement, which has no second parameter to
// bind.
bool writeOne(sqlite3_stmt* stmt, const std::string& key, const std::optional<PrefsDatabase::Value>& value) {
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  if (sqlite3_bind_text(stmt, 1, key.data(), int(key.size()), SQLITE_TRANSIENT) != SQLITE_OK) return false;
  if (value && !bindValue(stmt, *value)) return false;
  return sqlite3_step(stmt) == SQLITE_DONE;
}

}  // namespace

bool PrefsDatabase::Commit(const Changes& changes) {
  if (changes.empty()) return true;
  Attempt attempt;
  // IMMEDIATE takes the write lock at the start, so a store in use shows up here, before any
  // change is made and with nothing to roll back.
  if (!exec(db_, "BEGIN IMMEDIATE", attempt)) {
    Log::Error(isBusy(attempt.code) ? "PlayerPrefs: cannot save: the store is in use by another program"
                                    : "PlayerPrefs: cannot save: " + attempt.message);
    return false;
  }
  // The wipe goes first, so values set after a DeleteAll in the same batch survive it.
  bool ok = !changes.clearAll || exec(db_, "DELETE FROM prefs", attempt);
  {
    // The inner block finalises both statements before the transaction is committed or rolled
    // back.
    Statement upsert(db_, "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                          "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    Statement erase(db_, "DELETE FROM prefs WHERE key = ?1");
    ok = ok && upsert.ok() && erase.ok();
    for (auto it = changes.writes.begin(); ok && it != changes.writes.end(); ++it)
      ok = writeOne(it->second ? upsert.get() : erase.get(), it->first, it->second);
  }
  if (ok && exec(db_, "COMMIT", attempt)) return true;
  Log::Error("PlayerPrefs: cannot save: " + errorText(db_));
  // Restores the last committed state. The changes were passed as const, so the caller still has
  // them for another try.
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}
