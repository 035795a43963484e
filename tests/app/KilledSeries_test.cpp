// The game killed (SIGKILL) at arbitrary moments of a headless bot series and started again:
// every level won before a kill, and the coins it paid, are there after the restart, and
// the series goes on from the next level.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Files.h"
#include "engine/prefs/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace {

// The game as a child process whose output is read line by line.
class GameProcess {
 public:
  explicit GameProcess(const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      int null = open("/dev/null", O_WRONLY);
      dup2(null, STDERR_FILENO);
      close(out[0]);
      std::vector<char*> argv{const_cast<char*>(TRIOHEAP_GAME)};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      setenv("ASAN_OPTIONS", "detect_leaks=0", 0);
      execv(TRIOHEAP_GAME, argv.data());
      _exit(127);
    }
    close(out[1]);
    fd_ = out[0];
  }
  ~GameProcess() {
    if (pid_ > 0 && !reaped_) Kill();
    if (fd_ >= 0) close(fd_);
  }

  // The next line of output, or none at the end of the output or after `seconds`.
  std::optional<std::string> NextLine(double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
      if (size_t nl = buffer_.find('\n'); nl != std::string::npos) {
        std::string line = buffer_.substr(0, nl);
        buffer_.erase(0, nl + 1);
        return line;
      }
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, int(left.count())) <= 0) continue;
      char chunk[512];
      ssize_t n = read(fd_, chunk, sizeof chunk);
      if (n <= 0) return std::nullopt;
      buffer_.append(chunk, size_t(n));
    }
  }

  void Kill() {
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    reaped_ = true;
    killedBySignal_ = WIFSIGNALED(status);
  }
  int Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    reaped_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  bool started() const { return pid_ > 0 && fd_ >= 0; }
  bool killedBySignal() const { return killedBySignal_; }

 private:
  pid_t pid_ = -1;
  int fd_ = -1;
  std::string buffer_;
  bool reaped_ = false;
  bool killedBySignal_ = false;
};

struct Stored {
  int level = 0;
  int coins = 0;
};

// What the store in `dir` holds, read as the next start of the game would.
Stored ReadStore(const std::string& dir) {
  Files::SetPersistentDataPath(dir);
  PlayerPrefs::Close();
  Stored s{PlayerPrefs::GetInt("Level", 1), PlayerPrefs::GetInt("Coin", 0)};
  PlayerPrefs::Close();
  return s;
}

TEST(KilledSeries, EveryWonLevelSurvivesAKill) {
  constexpr int kLastLevel = 16;  // beyond what four kills of at most three wins each reach
  constexpr int kKills = 4;
  const std::string dir = (fs::temp_directory_path() / ("trioheap-killed-" + std::to_string(getpid()))).string();
  fs::remove_all(dir);
  const std::string saved = Files::PersistentDataPath();
  std::mt19937 random(21);
  const std::regex wonLine(R"(^level (\d+)(?: try \d+)?: won, \d+ stars?, (\d+) coins)");

  int highestWon = 0, coinsPaid = 0;
  auto play = [&](GameProcess& game, int winsBeforeKill) {
    int wins = 0;
    while (std::optional<std::string> line = game.NextLine(240)) {
      std::smatch m;
      if (!std::regex_search(*line, m, wonLine)) continue;
      highestWon = std::max(highestWon, std::stoi(m[1]));
      coinsPaid += std::stoi(m[2]);
      if (++wins == winsBeforeKill) return true;
    }
    return false;
  };
  const std::vector<std::string> args = {"--headless", "--bot",      "good", "--levels",   "1-" + std::to_string(kLastLevel),
                                         "--style",    "tap",        "--no-native", "--seed", "5",
                                         "--data-dir", dir};
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill + 1));
    GameProcess game(args);
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(play(game, 1 + int(random() % 2))) << "the series ended before the kill";
    // Strike somewhere in the next level: at its start, in play, or at its end.
    std::this_thread::sleep_for(std::chrono::milliseconds(random() % 1500));
    game.Kill();
    ASSERT_TRUE(game.killedBySignal());
    Stored stored = ReadStore(dir);
    EXPECT_GE(stored.level, highestWon + 1) << "a won level was lost";
    EXPECT_GE(stored.coins, coinsPaid) << "coins a won level paid were lost";
  }

  GameProcess last(args);
  ASSERT_TRUE(last.started());
  play(last, 0);
  EXPECT_EQ(last.Wait(), 0);
  Stored stored = ReadStore(dir);
  EXPECT_EQ(highestWon, kLastLevel);
  EXPECT_EQ(stored.level, kLastLevel + 1);
  EXPECT_GE(stored.coins, coinsPaid);

  Files::SetPersistentDataPath(saved);
  PlayerPrefs::Close();
  fs::remove_all(dir);
}

// A series in the drag style with the level clock on, as long bot runs play it: every level
// ends (won, or lost and tried again), none stalls, and the run ends by itself.
TEST(LongSeries, EveryLevelEndsWithTheClockOn) {
  constexpr int kLastLevel = 16;
  const std::string dir = (fs::temp_directory_path() / ("trioheap-long-" + std::to_string(getpid()))).string();
  fs::remove_all(dir);
  GameProcess game({"--headless", "--bot", "good", "--levels", "1-" + std::to_string(kLastLevel), "--style", "drag",
                    "--countdown", "on", "--no-native", "--seed", "3", "--data-dir", dir});
  ASSERT_TRUE(game.started());
  const std::regex outcome(R"(^level (\d+)(?: try \d+)?: (won|lost))");
  int previous = 0, won = 0;
  std::vector<std::string> stalls;
  while (std::optional<std::string> line = game.NextLine(300)) {
    std::smatch m;
    if (line->rfind("stall:", 0) == 0) stalls.push_back(*line);
    if (!std::regex_search(*line, m, outcome)) continue;
    int level = std::stoi(m[1]);
    EXPECT_TRUE(level == previous || level == previous + 1) << *line;  // a retry or the next level
    previous = level;
    won += m[2] == "won";
  }
  EXPECT_EQ(previous, kLastLevel);
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_TRUE(stalls.empty()) << stalls.front();
  EXPECT_GE(won, kLastLevel - 2);
  fs::remove_all(dir);
}

}  // namespace
