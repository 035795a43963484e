#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <string>

namespace Log {
namespace {

// Warnings and errors of one text are printed the first time, then only as a count at
// 10, 100, 1000 ... repeats (and by ReportRepeats); captures still see every line.
constexpr size_t kTrackedCauses = 4096;

// Pictures and tables read on worker threads log too: one line at a time. Recursive, since a
// capture may log.
struct State {
  std::recursive_mutex lock;
  Level consoleLevel = Level::Log;
  FILE* file = nullptr;
  std::map<int, Sink> sinks;
  int nextSink = 1;
  std::map<std::string, std::pair<Level, long>, std::less<>> repeats;
};

bool isPowerOfTen(long n) {
  while (n >= 10 && n % 10 == 0) n /= 10;
  return n == 1;
}

void print(State& s, Level level, std::string_view message, std::string_view suffix = {}) {
  if (level >= s.consoleLevel)
    std::fprintf(stderr, "[%s] %.*s%.*s\n", LevelName(level), int(message.size()), message.data(), int(suffix.size()),
                 suffix.data());
  if (s.file) {
    std::fprintf(s.file, "[%s] %.*s%.*s\n", LevelName(level), int(message.size()), message.data(), int(suffix.size()),
                 suffix.data());
    std::fflush(s.file);
  }
}

// How often this text came before; 0 for plain log lines and for texts not tracked.
long repeatCount(State& s, Level level, std::string_view message) {
  if (level == Level::Log) return 0;
  auto it = s.repeats.find(message);
  if (it == s.repeats.end()) {
    if (s.repeats.size() < kTrackedCauses) s.repeats.emplace(std::string(message), std::make_pair(level, 1L));
    return 0;
  }
  return it->second.second++;
}

State& state() {
  static State s;
  return s;
}

}  // namespace

const char* LevelName(Level level) {
  switch (level) {
    case Level::Log: return "log";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
  }
  return "?";
}

void Write(Level level, std::string_view message) {
  State& s = state();
  std::lock_guard guard(s.lock);
  long before = repeatCount(s, level, message);
  if (before == 0) print(s, level, message);
  else if (isPowerOfTen(before + 1)) print(s, level, message, " (" + std::to_string(before + 1) + " times so far)");
  for (auto& [id, sink] : s.sinks) sink(level, message);
}

void ReportRepeats() {
  State& s = state();
  std::lock_guard guard(s.lock);
  for (auto& [message, seen] : s.repeats)
    if (seen.second > 1 && !isPowerOfTen(seen.second))
      print(s, seen.first, message, " (" + std::to_string(seen.second) + " times in all)");
  s.repeats.clear();
}

void Info(std::string_view message) { Write(Level::Log, message); }
void Warning(std::string_view message) { Write(Level::Warning, message); }
void Error(std::string_view message) { Write(Level::Error, message); }

void SetConsoleLevel(Level level) {
  std::lock_guard guard(state().lock);
  state().consoleLevel = level;
}

void SetFile(const std::string& path) {
  State& s = state();
  std::lock_guard guard(s.lock);
  if (s.file) std::fclose(s.file);
  s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
  if (!path.empty() && !s.file) Warning("Log: cannot open log file " + path);
}

int AddSink(Sink sink) {
  State& s = state();
  std::lock_guard guard(s.lock);
  s.sinks[s.nextSink] = std::move(sink);
  return s.nextSink++;
}

void RemoveSink(int id) {
  std::lock_guard guard(state().lock);
  state().sinks.erase(id);
}

}  // namespace Log
