// How long a player waits from launching the game to the menu: the game is started in a
// window (SDL's offscreen driver, so no display is needed) on a fresh data folder, and the
// time runs from the launch until it logs that the menu is shown. Also the seconds it logs
// itself from its first frame. TRIOHEAP_BINARY picks the game to launch (default: the one
// built beside this benchmark); TRIOHEAP_BASELINE adds a second game, launched in turn with
// the first, so that both see the same machine.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Launch {
  double toMenu = -1;       // seconds from the launch; -1: no menu within the time allowed
  double fromFirstFrame = -1;  // as the game logs it
};

// Starts the game, reads its log from standard error until the menu line, then stops it.
Launch LaunchOnce(const std::string& binary) {
  Launch result;
  std::string dir = (std::filesystem::temp_directory_path() / "trioheap-startup-XXXXXX").string();
  if (!mkdtemp(dir.data())) return result;
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::vector<std::string> args{binary, "--data-dir", dir, "--no-native", "--seed", "1"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  auto start = Clock::now();
  int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawned == 0) {
    std::string pending;
    const std::string marker = "Menu shown ";
    char buffer[4096];
    while (std::chrono::duration<double>(Clock::now() - start).count() < 20) {
      pollfd p{pipeFds[0], POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
      if (n <= 0) break;
      pending.append(buffer, size_t(n));
      size_t at = pending.find(marker);
      if (at == std::string::npos || pending.find('\n', at) == std::string::npos) continue;
      result.toMenu = std::chrono::duration<double>(Clock::now() - start).count();
      result.fromFirstFrame = std::atof(pending.c_str() + at + marker.size());
      break;
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
  close(pipeFds[0]);
  std::filesystem::remove_all(dir);
  return result;
}

std::string builtGame() {
  if (const char* chosen = std::getenv("TRIOHEAP_BINARY")) return chosen;
  std::error_code error;
  auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return (self.parent_path().parent_path() / "app" / "trioheap").string();
}

struct Series {
  std::vector<double> toMenu, fromFirstFrame;
  int missed = 0;
  void Add(const Launch& l) {
    if (l.toMenu < 0) {
      ++missed;
      return;
    }
    toMenu.push_back(l.toMenu);
    fromFirstFrame.push_back(l.fromFirstFrame);
  }
  static double Median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  }
  void Report(benchmark::State& state, const std::string& prefix) const {
    state.counters[prefix + "menu_s_median"] = Median(toMenu);
    state.counters[prefix + "menu_s_max"] = toMenu.empty() ? -1 : *std::max_element(toMenu.begin(), toMenu.end());
    state.counters[prefix + "logged_s_median"] = Median(fromFirstFrame);
    state.counters[prefix + "missed"] = missed;
  }
};

void BM_LaunchToMenu(benchmark::State& state) {
  std::string game = builtGame();
  const char* baseline = std::getenv("TRIOHEAP_BASELINE");
  if (access(game.c_str(), X_OK) != 0) {
    state.SkipWithError(("no game at " + game).c_str());
    return;
  }
  Series ours, theirs;
  for (auto _ : state) {
    for (int i = 0; i < 7; ++i) {
      ours.Add(LaunchOnce(game));
      if (baseline) theirs.Add(LaunchOnce(baseline));
    }
  }
  ours.Report(state, "");
  if (baseline) theirs.Report(state, "baseline_");
}
BENCHMARK(BM_LaunchToMenu)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
