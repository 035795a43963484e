#include "engine/core/Log.h"

#include <cstdio>
#include <map>

namespace Log {
namespace {

struct State {
  Level consoleLevel = Level::Log;
  FILE* file = nullptr;
  std::map<int, Sink> sinks;
  int nextSink = 1;
};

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
  if (level >= s.consoleLevel)
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), int(message.size()), message.data());
  if (s.file) {
    std::fprintf(s.file, "[%s] %.*s\n", LevelName(level), int(message.size()), message.data());
    std::fflush(s.file);
  }
  for (auto& [id, sink] : s.sinks) sink(level, message);
}

void Info(std::string_view message) { Write(Level::Log, message); }
void Warning(std::string_view message) { Write(Level::Warning, message); }
void Error(std::string_view message) { Write(Level::Error, message); }

void SetConsoleLevel(Level level) { state().consoleLevel = level; }

void SetFile(const std::string& path) {
  State& s = state();
  if (s.file) std::fclose(s.file);
  s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
  if (!path.empty() && !s.file) Warning("Log: cannot open log file " + path);
}

int AddSink(Sink sink) {
  State& s = state();
  s.sinks[s.nextSink] = std::move(sink);
  return s.nextSink++;
}

void RemoveSink(int id) { state().sinks.erase(id); }

}  // namespace Log
