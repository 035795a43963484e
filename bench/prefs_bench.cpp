// What keeping progress durable costs a frame: the end-of-frame commit of what a level win
// writes, on a store that already holds a played-through game's keys; and the flush when the
// app leaves the screen.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Files.h"
#include "engine/prefs/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace {

class BenchStore {
 public:
  BenchStore() : dir_(fs::temp_directory_path() / ("trioheap-prefs-bench-" + std::to_string(getpid()))) {
    fs::remove_all(dir_);
    Files::SetPersistentDataPath(dir_.string());
    PlayerPrefs::Close();
    for (int i = 0; i < 400; ++i) PlayerPrefs::SetInt("missionvalue" + std::to_string(i), i);
    PlayerPrefs::Save();
  }
  ~BenchStore() {
    PlayerPrefs::Close();
    fs::remove_all(dir_);
  }

 private:
  fs::path dir_;
};

// A won level: level, coins, stars, win count, a mission value, the save flag.
void WriteAWin(int round) {
  PlayerPrefs::SetInt("Level", round);
  PlayerPrefs::SetInt("Coin", round * 15);
  PlayerPrefs::SetInt("Star", round * 3);
  PlayerPrefs::SetInt("WinTimes", round);
  PlayerPrefs::SetInt("missionvalue7", round);
  PlayerPrefs::SetInt("CheckSaveFlag", 0);
}

void BM_CommitAWin(benchmark::State& state) {
  BenchStore store;
  int round = 0;
  for (auto _ : state) {
    WriteAWin(++round);
    if (!PlayerPrefs::Commit()) state.SkipWithError("commit failed");
  }
}
BENCHMARK(BM_CommitAWin)->Unit(benchmark::kMicrosecond);

// One setting switched: the smallest commit.
void BM_CommitOneSetting(benchmark::State& state) {
  BenchStore store;
  int round = 0;
  for (auto _ : state) {
    PlayerPrefs::SetInt("SoundState", ++round & 1);
    if (!PlayerPrefs::Commit()) state.SkipWithError("commit failed");
  }
}
BENCHMARK(BM_CommitOneSetting)->Unit(benchmark::kMicrosecond);

// A frame that wrote nothing: what every frame pays.
void BM_CommitNothing(benchmark::State& state) {
  BenchStore store;
  for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::Commit());
}
BENCHMARK(BM_CommitNothing)->Unit(benchmark::kNanosecond);

// Focus lost: commit and sync the store file.
void BM_SaveOnFocusLoss(benchmark::State& state) {
  BenchStore store;
  int round = 0;
  for (auto _ : state) {
    WriteAWin(++round);
    if (!PlayerPrefs::Save()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveOnFocusLoss)->Unit(benchmark::kMicrosecond);

}  // namespace
