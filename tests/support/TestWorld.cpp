#include "tests/support/TestWorld.h"

#include <filesystem>
#include <unistd.h>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"

LogCapture::LogCapture() {
  id_ = Log::AddSink([this](Log::Level level, std::string_view text) { lines_.emplace_back(level, std::string(text)); });
}

LogCapture::~LogCapture() { Log::RemoveSink(id_); }

bool LogCapture::Contains(const std::string& text, Log::Level atLeast) const {
  for (auto& [level, line] : lines_)
    if (level >= atLeast && line.find(text) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(Log::Level level) const {
  int n = 0;
  for (auto& [l, line] : lines_) n += l == level;
  return n;
}

namespace {

// Every test process keeps its progress, preferences and logs in a folder of its own.
struct TestDataDir {
  std::string path = (std::filesystem::temp_directory_path() / ("trioheap-test-" + std::to_string(getpid()))).string();
  TestDataDir() { std::filesystem::remove_all(path); }
  ~TestDataDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

const std::string& testDataDir() {
  static TestDataDir dir;
  return dir.path;
}

}  // namespace

void WorldTest::SetUp() {
  Files::SetPersistentDataPath(testDataDir());
  Engine::Reset();
  // The store commits every frame: a test begins with none, whatever ran before it.
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    std::error_code ec;
    std::filesystem::remove(testDataDir() + "/prefs.sqlite" + suffix, ec);
  }
  Random::InitState(12345);
  Clock::UseSystemClock();
}

void WorldTest::TearDown() {
  Engine::Reset();
  Clock::UseSystemClock();
}
