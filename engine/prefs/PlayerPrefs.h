#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Event.h"

// The platform's preference store: string keys to 32-bit integers or strings. Reads and
// writes work on memory; what a frame wrote is committed to disk in one step when the frame
// ends, so a crash or kill loses at most the frame it struck. The file lives in the
// persistent data directory and is opened on first use.
namespace PlayerPrefs {

int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
void SetInt(const std::string& key, int32_t value);
std::string GetString(const std::string& key, const std::string& defaultValue = "");
void SetString(const std::string& key, const std::string& value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();

// Commits pending changes (the engine calls it at the end of every frame); false (logged)
// when they could not be written. They are then kept and tried again, the next frame
// after a short pause.
bool Commit();

// Commits pending changes at once and syncs the store file, as when the app leaves the
// screen; false (logged) when that failed or the store is kept in memory only.
bool Save();

// Closes the store, dropping changes not yet saved. The next use opens it again, at the
// persistent data directory of that moment. Engine::Reset closes it too.
void Close();

// Raised by Close: whatever mirrors stored values must read them again.
Event<>& Closed();

// The file of the store (in the current persistent data directory).
std::string StorePath();

}  // namespace PlayerPrefs
