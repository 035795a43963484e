#pragma once
#include <functional>
#include <string>
#include <string_view>

// Plain log lines at three levels, to stderr and optionally to a file.
// Tests install a capture to read what was logged. A warning or error whose text repeats is
// printed once, then as a count at 10, 100, 1000 ... times; captures see every line.
namespace Log {

enum class Level { Log, Warning, Error };

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(Level level, std::string_view message);
// Prints the final count of every repeated warning and error not yet reported at that count,
// and forgets them (at the end of a run).
void ReportRepeats();

// Lines below this level are not printed to stderr (the file and captures get everything).
void SetConsoleLevel(Level level);
void SetFile(const std::string& path);  // empty closes the file

using Sink = std::function<void(Level, std::string_view)>;
int AddSink(Sink sink);  // returns an id for RemoveSink
void RemoveSink(int id);

const char* LevelName(Level level);

}  // namespace Log
