// How long a player waits from launching the game to the menu: the game is started in a
// window (SDL's offscreen driver, so no display is needed) on a fresh data folder, and the
// times run from the launch until it logs its first frame, the first frame with the loading
// screen and the menu. Warm launches share the GL driver's shader cache with the runs before
// them; cold ones get an empty cache each, as on a first launch. TRIOHEAP_BINARY picks the game
// to launch (default: the one built beside this benchmark); TRIOHEAP_BASELINE adds a second
// game, launched in turn with the first, so that both see the same machine.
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

// Seconds from the launch; -1: not seen within the time allowed.
struct Launch {
  double firstFrame = -1;
  double loadingScreen = -1;
  double menu = -1;
};

struct Marker {
  const char* text;
  double Launch::*time;
};
constexpr Marker kMarkers[] = {
    {"First frame shown", &Launch::firstFrame},
    {"Loading screen shown", &Launch::loadingScreen},
    {"Menu shown ", &Launch::menu},
};

std::string freshTempDir(const char* prefix) {
  std::string dir = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
  return mkdtemp(dir.data()) ? dir : std::string();
}

// Starts the game, reads its log from standard error until the menu line, then stops it.
Launch LaunchOnce(const std::string& binary, bool coldShaderCache) {
  Launch result;
  std::string dir = freshTempDir("trioheap-startup");
  if (dir.empty()) return result;
  std::string shaderCache = coldShaderCache ? freshTempDir("trioheap-shaders") : std::string();
  if (coldShaderCache) setenv("MESA_SHADER_CACHE_DIR", shaderCache.c_str(), 1);
  else unsetenv("MESA_SHADER_CACHE_DIR");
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
    size_t scanned = 0;
    char buffer[4096];
    while (result.menu < 0 && std::chrono::duration<double>(Clock::now() - start).count() < 20) {
      pollfd p{pipeFds[0], POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
      if (n <= 0) break;
      double now = std::chrono::duration<double>(Clock::now() - start).count();
      pending.append(buffer, size_t(n));
      for (size_t end; (end = pending.find('\n', scanned)) != std::string::npos; scanned = end + 1) {
        std::string_view line(pending.data() + scanned, end - scanned);
        for (const Marker& m : kMarkers)
          if (result.*m.time < 0 && line.find(m.text) != std::string_view::npos) result.*m.time = now;
      }
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
  close(pipeFds[0]);
  std::filesystem::remove_all(dir);
  if (coldShaderCache) std::filesystem::remove_all(shaderCache);
  return result;
}

std::string builtGame() {
  if (const char* chosen = std::getenv("TRIOHEAP_BINARY")) return chosen;
  std::error_code error;
  auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return (self.parent_path().parent_path() / "app" / "trioheap").string();
}

struct Series {
  std::vector<Launch> launches;
  int missed = 0;
  void Add(const Launch& l) {
    if (l.menu < 0) ++missed;
    else launches.push_back(l);
  }
  std::vector<double> Times(double Launch::*time) const {
    std::vector<double> v;
    for (const Launch& l : launches)
      if (l.*time >= 0) v.push_back(l.*time);
    std::sort(v.begin(), v.end());
    return v;
  }
  static double Median(const std::vector<double>& v) { return v.empty() ? -1 : v[v.size() / 2]; }
  static double Max(const std::vector<double>& v) { return v.empty() ? -1 : v.back(); }
  void Report(benchmark::State& state, const std::string& prefix) const {
    for (const auto& [name, time] : {std::pair{"first", &Launch::firstFrame}, std::pair{"loading", &Launch::loadingScreen},
                                     std::pair{"menu", &Launch::menu}}) {
      std::vector<double> v = Times(time);
      state.counters[prefix + name + "_s_median"] = Median(v);
      state.counters[prefix + name + "_s_max"] = Max(v);
    }
    state.counters[prefix + "missed"] = missed;
  }
  void Print(const char* label) const {
    std::printf("%-16s", label);
    for (double Launch::*time : {&Launch::firstFrame, &Launch::loadingScreen, &Launch::menu}) {
      std::vector<double> v = Times(time);
      std::printf("  %5.2f %5.2f", Median(v), Max(v));
    }
    std::printf("  %d missed\n", missed);
  }
};

void BM_LaunchToMenu(benchmark::State& state) {
  std::string game = builtGame();
  const char* baseline = std::getenv("TRIOHEAP_BASELINE");
  if (access(game.c_str(), X_OK) != 0) {
    state.SkipWithError(("no game at " + game).c_str());
    return;
  }
  Series ours[2], theirs[2];  // warm, cold
  for (auto _ : state) {
    for (int i = 0; i < 7; ++i)
      for (int cold = 0; cold < 2; ++cold) {
        ours[cold].Add(LaunchOnce(game, cold));
        if (baseline) theirs[cold].Add(LaunchOnce(baseline, cold));
      }
  }
  ours[0].Report(state, "warm_");
  ours[1].Report(state, "cold_");
  if (baseline) {
    theirs[0].Report(state, "baseline_warm_");
    theirs[1].Report(state, "baseline_cold_");
  }
  std::printf("seconds from launch, median and max of %d launches each\n", 7);
  std::printf("%-16s  %-11s  %-11s  %-11s\n", "", "first frame", "loading", "menu");
  ours[0].Print("warm");
  ours[1].Print("cold");
  if (baseline) {
    theirs[0].Print("baseline warm");
    theirs[1].Print("baseline cold");
  }
}
BENCHMARK(BM_LaunchToMenu)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
