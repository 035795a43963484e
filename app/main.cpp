#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>

#include "app/HeapDemo.h"
#include "app/Options.h"
#include "app/UIDemo.h"
#include "app/WindowBackend.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/GameObject.h"
#include "game/bot/ChallengeDay.h"
#include "game/bot/LevelBot.h"
#include "game/bot/LevelSeries.h"
#include "game/bot/RoomBot.h"
#include "game/persist/PrefsManager.h"
#include "game/scene/GameWiring.h"
#include "game/platform/DesktopActivity.h"
#include "game/screens/framework/DesktopAdOverlay.h"
#include "game/platform/ShowFps.h"
#include "game/platform/Platform.h"
#include "game/platform/GameSettingManager.h"
#include "game/platform/QualityManager.h"
#include "game/scene/GameScene.h"
#include "game/scene/ScreenCatalog.h"
#include "game/scene/SnapshotOptions.h"

namespace {

constexpr uintmax_t kLogLimit = 4u << 20;

LevelBot::Strategy BotStrategy(const Options& options) {
  return options.bot == "careless" ? LevelBot::Strategy::Careless : LevelBot::Strategy::Good;
}

const char* StyleName() { return GameSettingManager::IsClickEnterFlag() ? "tap" : "drag"; }

// A bot joins the game scene whenever it is built.
void AttachBot(const Options& options, LevelBot*& bot) {
  GameScene::OnBuilt = [&bot, &options] {
    bot = GameObject::Create("LevelBot")->AddComponent<LevelBot>();
    bot->strategy = BotStrategy(options);
  };
}

// A series of levels through the menu joins the game scene whenever it is built; it prints a
// line per level played.
void AttachSeries(const Options& options, LevelSeries*& series) {
  GameScene::OnBuilt = [&series, &options] {
    series = GameObject::Create("LevelSeries")->AddComponent<LevelSeries>();
    series->firstLevel = options.firstLevel;
    series->lastLevel = options.lastLevel;
    series->strategy = BotStrategy(options);
    series->boosters = options.boosters;
    series->pauseAfter = options.pauseAfter;
    series->onOutcome = [](const LevelSeries::Outcome& o) {
      std::printf("%s\n", LevelSeries::Describe(o).c_str());
      std::fflush(stdout);
    };
  };
}

// Plays levels A to B through the menu, headless.
int RunSeries(const Options& options) {
  LevelSeries* series = nullptr;
  AttachSeries(options, series);
  std::printf("levels %d-%d, %s style, %s bot\n", options.firstLevel, options.lastLevel, StyleName(),
              options.bot.c_str());
  HeadlessLoop loop(1.0f / 30);
  const float limit = options.frames >= 0 ? float(options.frames) / 30 : 600.0f * (options.lastLevel - options.firstLevel + 1);
  loop.RunUntil([&] { return series && series->done; }, limit);
  int won = 0, boxes = 0;
  if (series)
    for (auto& o : series->outcomes) {
      won += o.won;
      boxes += o.starBoxOpened;
    }
  bool stalled = series && series->stalled;
  bool done = series && series->done && !stalled;
  if (stalled)
    std::printf("stall: seed %u, %s style, %s\n", Random::Seed(), StyleName(), series->stallReport.c_str());
  std::printf("%d won of %d played%s\n", won, series ? int(series->outcomes.size()) : 0,
              done ? "" : stalled ? " (stalled)" : " (stopped early)");
  std::printf("stars banked: %d in the bar, %d star box%s opened\n", PrefsManager::GetStar(), boxes, boxes == 1 ? "" : "es");
  Engine::NotifyQuit();
  Engine::Reset();
  return done ? 0 : 1;
}

// The clock starts at the given local time and runs on with the game's own time.
void StartClockAt(const LocalDateTime& when) {
  Clock::SetLocalNow(when);
  static float carried = 0;
  static const int owner = 0;
  Engine::hooks().beforeUpdate.Add([] {
    carried += Time::unscaledDeltaTime;
    if (carried < 1) return;
    Clock::Advance(int64_t(carried));
    carried -= float(int64_t(carried));
  }, &owner);
}

// Plays the three challenges of the --challenge day from the calendar, headless.
int RunChallenge(const Options& options) {
  ChallengeDay* day = nullptr;
  GameScene::OnBuilt = [&day, &options] {
    day = GameObject::Create("ChallengeDay")->AddComponent<ChallengeDay>();
    day->strategy = BotStrategy(options);
    day->onOutcome = [](const ChallengeDay::Outcome& o) {
      std::printf("%s\n", ChallengeDay::Describe(o).c_str());
      std::fflush(stdout);
    };
  };
  const LocalDateTime& d = *options.challenge;
  std::printf("daily challenge %04d-%02d-%02d, %s style, %s bot\n", d.year, d.month, d.day, StyleName(), options.bot.c_str());
  HeadlessLoop loop(1.0f / 30);
  loop.RunUntil([&] { return day && day->done; }, options.frames >= 0 ? float(options.frames) / 30 : 3600);
  int won = 0;
  if (day)
    for (auto& o : day->outcomes) won += o.won;
  bool finished = day && day->dayFinished;
  bool done = day && day->done;
  std::printf("%d won of %d played; the day is %s%s\n", won, day ? int(day->outcomes.size()) : 0,
              finished ? "finished" : "not finished", done ? "" : " (stopped early)");
  Engine::NotifyQuit();
  Engine::Reset();
  return done ? 0 : 1;
}

// Plays the level with a bot, headless, and prints how it went.
int RunBot(const Options& options) {
  if (options.challenge) return RunChallenge(options);
  if (options.firstLevel > 0) return RunSeries(options);
  if (options.level <= 0) {
    std::fprintf(stderr, "trioheap: --bot needs --level N or --levels A-B\n");
    return 2;
  }
  LevelBot* bot = nullptr;
  AttachBot(options, bot);
  HeadlessLoop loop(1.0f / 30);
  const float limit = options.frames >= 0 ? float(options.frames) / 30 : 900;
  loop.RunUntil([&] { return bot && bot->result.finished; }, limit);
  LevelBot::Result result = bot ? bot->result : LevelBot::Result{};
  std::printf("level %d (%s style): %s\n", options.level, StyleName(), LevelBot::Describe(result).c_str());
  if (bot && !result.finished)
    std::printf("seed %u: %s\n", Random::Seed(), bot->noMoveReason.empty() ? LevelBot::Situation().c_str() : bot->noMoveReason.c_str());
  Engine::NotifyQuit();
  Engine::Reset();
  return result.finished ? 0 : 1;
}

// A room bot walks into the room of --room when the game scene is built; with --bot it plays.
RoomBot*& AttachRoomBot(const Options& options) {
  static RoomBot* bot = nullptr;
  GameScene::OnBuilt = [&options] {
    bot = GameObject::Create("RoomBot")->AddComponent<RoomBot>();
    RoomBot::ParseRoom(options.room, bot->room);
    bot->strategy = options.bot.empty() ? RoomBot::Strategy::None
                    : options.bot == "careless" ? RoomBot::Strategy::Careless : RoomBot::Strategy::Good;
  };
  return bot;
}

// Plays the room of --room with a bot, headless, and prints how it went.
int RunRoomBot(const Options& options, RoomBot*& bot) {
  HeadlessLoop loop(1.0f / 30);
  loop.RunUntil([&] { return bot && (bot->result.finished || bot->result.locked); },
                options.frames >= 0 ? float(options.frames) / 30 : 300);
  RoomBot::Result result = bot ? bot->result : RoomBot::Result{};
  std::printf("%s\n", RoomBot::Describe(bot ? bot->room : RoomBot::Room::Click, result).c_str());
  Engine::NotifyQuit();
  Engine::Reset();
  return result.finished ? 0 : 1;
}

// A --screen run without --data-dir keeps its state in a fresh folder, removed at the end:
// preparing a screen's state never touches the player's progress.
struct ScratchDataDir {
  std::string path;
  ScratchDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "trioheap-screen-XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~ScratchDataDir() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
  ScratchDataDir(const ScratchDataDir&) = delete;
  ScratchDataDir& operator=(const ScratchDataDir&) = delete;
};

// How long a --screen run waits for its screen before giving up.
constexpr float kScreenLimitSeconds = 120;

bool ScreenSettledOrLate() {
  if (ScreenCatalog::Settled()) return true;
  if (Time::unscaledTime < kScreenLimitSeconds) return false;
  Log::Error("The screen did not open within " + std::to_string(int(kScreenLimitSeconds)) + " s");
  return true;
}

// Opens the --screen entry as soon as the game scene is built.
void OpenScreenWhenBuilt(const Options& options) {
  const ScreenCatalog::Entry* entry = ScreenCatalog::Find(options.screen);
  GameScene::OnBuilt = [entry, level = options.level] { ScreenCatalog::Open(*entry, {level}); };
}

// Runs headless until the --screen entry is open and settled.
int RunScreen(const Options& options) {
  HeadlessLoop loop(1.0f / 30);
  bool open = loop.RunUntil(ScreenCatalog::Settled, kScreenLimitSeconds);
  std::printf("screen %s %s\n", options.screen.c_str(), open ? "is open" : "did not open");
  Engine::NotifyQuit();
  Engine::Reset();
  return open ? 0 : 1;
}

int Run(int argc, char** argv) {
  Options options = ParseOptions(argc, argv);
  if (options.help) {
    std::fputs(OptionsUsage().c_str(), stdout);
    return 0;
  }
  if (!options.errors.empty()) {
    for (auto& e : options.errors) std::fprintf(stderr, "trioheap: %s\n", e.c_str());
    std::fputs(OptionsUsage().c_str(), stderr);
    return 2;
  }
  std::optional<ScratchDataDir> scratch;
  if (!options.screen.empty() && options.dataDir.empty()) options.dataDir = scratch.emplace().path;
  if (!options.dataDir.empty()) {
    if (auto problem = Files::WritableDirectoryProblem(options.dataDir)) {
      std::fprintf(stderr, "trioheap: --data-dir %s cannot keep progress (%s)\n", options.dataDir.c_str(), problem->c_str());
      return 2;
    }
    Files::SetPersistentDataPath(options.dataDir);
  }
  Files::RotateIfLarger(Files::PersistentDataPath() + "/trioheap.log", kLogLimit);
  Log::SetFile(Files::PersistentDataPath() + "/trioheap.log");

  uint32_t seed = options.seed ? *options.seed : std::random_device{}();
  Random::InitState(seed);
  if (options.date || options.challenge) StartClockAt(options.date ? *options.date : *options.challenge);
  Log::Info("Trio Heap starting (seed " + std::to_string(seed) + ", data in " + Files::PersistentDataPath() + ")");

  if (!options.noNative) {
    DesktopActivity::Settings ads;
    if (options.instantAds) ads = DesktopActivity::Instant();
    ads.logPath = Files::PersistentDataPath() + "/native.log";
    auto desktop = std::make_shared<DesktopActivity>(ads);
    Platform::SetActivity(desktop);
    GameObject* overlay = GameObject::Create("NativeOverlay");
    overlay->DontDestroyOnLoad();
    overlay->AddComponent<DesktopAdOverlay>()->activity = desktop;
  }
  if (!options.language.empty()) Platform::SetLanguageOverride(options.language);
  if (!options.quality.empty()) {
    Quality tier;
    if (QualityManager::ParseTier(options.quality, tier)) QualityManager::Override(tier);
  }
  if (options.countdown) GameSettingManager::CountdownOverride = options.countdown;
  GameWiring::Wire();
  GameWiring::ReportUnset();
  Platform::Instance();
  if (options.demo.empty()) GameScene::PreloadPictures();  // read while the window is made
  if (options.fps) ShowFps::CreateOverlay();

  if (!options.style.empty()) GameSettingManager::StyleOverride = options.style == "tap";
  if (!options.demo.empty()) {
    if (!(options.demo == "ui" ? StartUIDemo() : StartDemo(options.demo))) return 2;
  } else {
    GameScene::Register();
    if (!options.screen.empty()) OpenScreenWhenBuilt(options);
    else if (options.level > 0) GameScene::StartLevelWhenReady(options.level);
    if (options.saveLevelAtFrame >= 0) SnapshotOptions::SaveLevelAtFrame(options.saveLevelAtFrame);
    if (options.resumeSnapshot) SnapshotOptions::ResumeWhenReady();
    Scene::Current().LoadScene(GameScene::kBoot);
  }
  LevelBot* windowBot = nullptr;
  LevelSeries* windowSeries = nullptr;
  bool botHeadless = !options.bot.empty() && (options.headless || options.screenshot.empty());
  if (!options.room.empty()) {
    RoomBot*& roomBot = AttachRoomBot(options);
    if (botHeadless) return RunRoomBot(options, roomBot);
  } else if (botHeadless) {
    return RunBot(options);
  } else if (!options.bot.empty() && options.firstLevel > 0) {
    AttachSeries(options, windowSeries);  // plays in the window for the screenshot
  } else if (!options.bot.empty()) {
    AttachBot(options, windowBot);  // plays in the window for the screenshot
  }

  if (!options.screen.empty() && options.headless && options.frames < 0) return RunScreen(options);

  if (!options.headless) {
    // Headless runs stay silent (plays are still tracked); a window opens the sound device once
    // its first picture is up, which probing for a sound card would otherwise hold back.
    WindowRun run{options.frames, options.screenshot, {}, options.windowWidth, options.windowHeight, AudioDevice::Open};
    if (!options.screen.empty() && !options.screenshot.empty() && options.frames < 0) run.lastFrame = ScreenSettledOrLate;
    if (RunWindow(run)) {
      Engine::NotifyQuit();
      Engine::Reset();  // routines and objects go before the statics they use
      AudioDevice::Close();
      return 0;
    }
    Log::Error("No window or OpenGL context; running headless instead");
  }
  HeadlessLoop loop;
  int frames = options.frames >= 0 ? options.frames : 120;
  loop.Step(frames);
  Engine::NotifyQuit();
  Engine::Reset();  // routines and objects go before the statics they use
  AudioDevice::Close();
  Log::Info("Trio Heap ran " + std::to_string(frames) + " frames headless and stopped");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int code = Run(argc, argv);
  Log::ReportRepeats();
  return code;
}
