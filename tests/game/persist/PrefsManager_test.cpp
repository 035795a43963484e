/*
 * Pins down how the player's progress is stored: the default of each value, the key and form it is
 * written in, which reads are cached, and which changes are reported to analytics. Calls go
 * through PrefsManager's static functions, while PlayerPrefs is read and written directly to see
 * or alter what lies beneath the cache. The cache, the store and the registered activity are
 * shared state, so tests that loop over cases wipe the first two between cases. Analytics events
 * reach a recording activity only after the game's wiring has been set up.
 */
#include "game/persist/PrefsManager.h"

#include <gtest/gtest.h>

#include <optional>

#include <climits>
#include <functional>
#include <variant>

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameDefine.h"
#include "game/platform/Platform.h"
#include "game/scene/GameWiring.h"
#include "tests/support/TempDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

using Stored = std::variant<int32_t, std::string>;
using Events = std::vector<std::vector<std::string>>;

// Keeps the analytics events the game sends.
class AnalyticsRecorder : public Activity {
 public:
  Events events;
  NativeValue Call(const std::string& method, const std::vector<NativeValue>& args) override {
    // Other platform calls are answered with an empty value and left out, so the event lists hold
    // analytics alone.
    if (method != "flurryLogEventMap") return {};
    std::vector<std::string> e;
    // std::get throws when an argument is not text, so an event of another form fails the test
    // instead of being recorded wrongly.
    for (auto& a : args) e.push_back(std::get<std::string>(a));
    events.push_back(e);
    return {};
  }
};

class PrefsManagerTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    dir.emplace();
    Platform::SetActivity(analytics);
    GameWiring::Wire();  // the store reports to analytics through the game's wiring
  }
  void TearDown() override {
    // The activity is registered globally; without this, later tests would go on reporting to this
    // test's recorder.
    Platform::SetActivity(nullptr);
    WorldTest::TearDown();
  }
  // A new run over the same store: the memory cache is gone, the stored values are not.
  static void NewRun() { PrefsManager::ResetCache(); }
  // Both steps are needed. Clearing only the store would leave earlier values answering from the
  // cache, and clearing only the cache would read them back from the store.
  static void Wipe() {
    PlayerPrefs::DeleteAll();
    PrefsManager::ResetCache();
  }
  // Returns the raw value together with its type, or nothing when the key is absent. Since the
  // comparison includes the type, the number 5 and the text "5" are different results.
  static std::optional<Stored> StoredValue(const std::string& key) {
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    // The type is found by asking for text with an unlikely fallback: getting the fallback back
    // means that the key holds no text, so it is read as a number. A stored text equal to the
    // fallback would be misjudged.
    std::string text = PlayerPrefs::GetString(key, "\x01");
    if (text != "\x01") return Stored(text);
    return Stored(PlayerPrefs::GetInt(key));
  }

  // Stays in place through TearDown and goes when the fixture is destroyed, so the world is torn
  // down while the directory still exists.
  std::optional<TempDataDir> dir;  // made after the world, which sets its own data directory
  std::shared_ptr<AnalyticsRecorder> analytics = std::make_shared<AnalyticsRecorder>();
};

using P = PrefsManager;

TEST_F(PrefsManagerTest, AFreshInstallReadsEveryDefault) {
  struct Case {
    const char* name;
    // The wide return type lets 32-bit and 64-bit getters share one table; lambdas supply an
    // argument or convert a flag.
    std::function<int64_t()> get;
    int64_t expected;
  };
  // Not all defaults are 0. Boosters and the video booster start at -1, sound, music and vibration
  // start on, theme "1" is owned from the start, and levels and the two game indexes count from 1.
  // WinTimes gives -1 because it reads one less than the stored count.
  const std::vector<Case> cases = {
      {"Coin", P::GetCoin, 0}, {"Star", P::GetStar, 0}, {"Level", P::GetCurLevel, 1},
      {"SegmentFailNum", P::GetSegmentFailNum, 0}, {"WinTimes", P::GetWinTimes, -1},
      {"IsClickEnter", [] { return int64_t(P::GetClickEnterFlag()); }, 0}, {"Tutorial", P::GetTutorial, 0},
      {"TutorialTool", [] { return P::GetToolTutorial("Shake"); }, 0},
      {"TutorialBuff", [] { return P::GetBuffTutorial(2); }, 0}, {"CheckSaveFlag", P::GetCheckSaveFlag, 0},
      {"SliderMinLevel", P::GetSliderMinLevel, 0}, {"Rate", P::GetRateState, 0},
      {"FlurryLevel", P::GetFlurryLevel, 0}, {"ClearFlurryLevel", P::GetClearFlurryLevel, 0},
      {"Quality", P::GetQualityFlag, 0}, {"StarBox", P::GetStarBoxIndex, 0},
      {"ToolTakeBack", P::GetTakeBackNum, 0}, {"ToolTips", P::GetTipsNum, 0},
      {"ToolTimeFreeze", P::GetTimeFreezeNum, 0}, {"ToolShake", P::GetShakeNum, 0},
      {"Buff_0", [] { return P::GetBuffNum(0); }, -1}, {"Buff_2", [] { return P::GetBuffNum(2); }, -1},
      {"Buff_12", [] { return P::GetBuffNum(12); }, -1}, {"BuffUITimes", P::GetBuffUIShowTime, 0},
      {"BuffVideoTimes", P::GetBuffVideoShowTime, 0}, {"CurVideoBuff", P::GetCurVideoBuff, -1},
      {"ShopItem", [] { return P::GetShopItemState("20"); }, 0},
      {"Theme1", [] { return P::GetThemeState("1"); }, 1}, {"Theme2", [] { return P::GetThemeState("2"); }, 0},
      {"SoundState", P::GetSoundState, 1}, {"MusicState", P::GetMusicState, 1}, {"Vibrate", P::GetVibrateState, 1},
      {"MissionFlag", P::GetMissionFlag, 0}, {"missionvalue", [] { return P::GetMissionValue(3); }, 0},
      {"missionLongvalue", [] { return P::GetMissionlongValue(3); }, 0},
      {"missionstate", [] { return P::GetMissionState(3); }, 0},
      {"TargetMissionValue", P::GetTargetMissionValue, 0}, {"LogOnDay", P::GetLogOnDay, 0},
      {"ReviveDay", P::GetReviveDay, 0}, {"FreeCoinTimes", P::GetCurFreeCoinTimes, 0},
      {"FreeCoinDay", P::GetFreeCoinDay, 0}, {"SpinTimes", P::GetCurSpinTimes, 0},
      {"SpinCountTime", P::GetSpinCountTime, 0},
      {"GameRoomRefreshDay3", [] { return P::GetGameRoomRefreshDay(3); }, 0},
      {"GameRoomRefreshDay12", [] { return P::GetGameRoomRefreshDay(12); }, 0},
      {"DragGameindex", P::GetDragGameindex, 1}, {"ClickGameindex", P::GetClickGameindex, 1},
      {"Day", [] { return P::GetChaDayTimes("20240305"); }, 0},
      {"VideoDay", [] { return P::GetChaDayVideoFlag("20240305"); }, 0},
      {"Month", [] { return P::GetMonthCurRewardNum("202403"); }, 0},
      {"MonthBox", [] { return P::GetMonthBoxState("202403_1"); }, 0},
  };
  for (auto& c : cases) EXPECT_EQ(c.get(), c.expected) << c.name;
  EXPECT_EQ(P::GetCurTheme(), "1");
  EXPECT_FALSE(log.Contains("", Log::Level::Warning)) << "a missing key is not worth a line";
}

// InitFirst stores 1 for a fresh install and 2 for one that already has progress, and a mark that
// exists is left alone.
TEST_F(PrefsManagerTest, InitFirstMarksTheInstallOnce) {
  P::InitFirst();
  EXPECT_EQ(P::UserClickEnter, 1);
  EXPECT_EQ(StoredValue("UserClickEnter"), Stored(1));
  P::SetTutorial(3);  // a later run finds the tutorial, but the mark stays
  // By now the store holds a Tutorial key, which on its own would mean an older install. The
  // stored mark has to win over it.
  NewRun();
  P::InitFirst();
  EXPECT_EQ(P::UserClickEnter, 1);

  Wipe();
  // The key's presence is what counts: even a value of 0 shows that an earlier run wrote it.
  PlayerPrefs::SetInt("Tutorial", 0);  // an install from before the mark existed
  P::InitFirst();
  EXPECT_EQ(P::UserClickEnter, 2);
  EXPECT_EQ(StoredValue("UserClickEnter"), Stored(2));
  EXPECT_FALSE(P::GetClickEnterFlag());
}

// Each operation writes its key in its form; a new run reads the value back.
TEST_F(PrefsManagerTest, OperationsWriteTheirKeysInTheirForms) {
  // The stored value and the value read back are kept apart because they can differ: SetWinTimes
  // stores 1, which reads as 0.
  struct Case {
    std::function<void()> write;
    std::string key;
    Stored stored;
    std::function<int64_t()> readBack;
    int64_t expected;
  };
  const int64_t big = 63'849'000'000LL;  // seconds since 0001-01-01, beyond 32 bits
  // Day numbers and times are kept as decimal text even when small, for instance "-4" for
  // ReviveDay, while the other counters are stored as integers. Changing the form of a key would
  // make values that players already have unreadable.
  const std::vector<Case> cases = {
      {[] { P::AddCoin(25); }, "Coin", 25, P::GetCoin, 25},
      {[] { P::SetStar(7); }, "Star", 7, P::GetStar, 7},
      {[] { P::SetCurLevel(12); }, "Level", 12, P::GetCurLevel, 12},
      {[] { P::SetWinTimes(); }, "WinTimes", 1, P::GetWinTimes, 0},
      {[] { P::SetTutorial(2); }, "Tutorial", 2, P::GetTutorial, 2},
      {[] { P::SetToolTutorial("Timefreeze"); }, "TutorialToolTimefreeze", 1,
       [] { return P::GetToolTutorial("Timefreeze"); }, 1},
      {[] { P::SetBuffTutorial(1); }, "TutorialBuff1", 1, [] { return P::GetBuffTutorial(1); }, 1},
      {[] { P::SetCheckSaveFlag(1); }, "CheckSaveFlag", 1, P::GetCheckSaveFlag, 1},
      {[] { P::SetSliderMinLevel(21); }, "SliderMinLevel", 21, P::GetSliderMinLevel, 21},
      {[] { P::SetRateState(); }, "Rate", 1, P::GetRateState, 1},
      {[] { P::SetFlurryLevel(9); }, "FlurryLevel", 9, P::GetFlurryLevel, 9},
      {[] { P::SetClearFlurryLevel(8); }, "ClearFlurryLevel", 8, P::GetClearFlurryLevel, 8},
      {[] { P::SetQualityFlag(); }, "Quality", 1, P::GetQualityFlag, 1},
      {[] { P::SetStarBox(); }, "StarBox", 1, P::GetStarBoxIndex, 1},
      {[] { P::AddTakeBackNum(2); }, "ToolTakeBack", 2, P::GetTakeBackNum, 2},
      {[] { P::AddTipsNum(2); }, "ToolTips", 2, P::GetTipsNum, 2},
      {[] { P::AddTimeFreezeNum(2); }, "ToolTimeFreeze", 2, P::GetTimeFreezeNum, 2},
      {[] { P::AddShakeNum(2); }, "ToolShake", 2, P::GetShakeNum, 2},
      {[] { P::UnlockBuff(0, 0); }, "Buff_0", 0, [] { return P::GetBuffNum(0); }, 0},
      {[] { P::UnlockBuff(11, 4); }, "Buff_11", 4, [] { return P::GetBuffNum(11); }, 4},
      {[] { P::SetBuffUITimes(3); }, "BuffUITimes", 3, P::GetBuffUIShowTime, 3},
      {[] { P::ResetBuffUITimes(-3); }, "BuffUITimes", -3, P::GetBuffUIShowTime, -3},
      {[] { P::SetBuffVideoShowTime(2); }, "BuffVideoTimes", 2, P::GetBuffVideoShowTime, 2},
      {[] { P::ResetBuffVideoShowTime(0); }, "BuffVideoTimes", 0, P::GetBuffVideoShowTime, 0},
      {[] { P::SetCurVideoBuff(2); }, "CurVideoBuff", 2, P::GetCurVideoBuff, 2},
      {[] { P::SetShopItemState("31"); }, "ShopItem31", 1, [] { return P::GetShopItemState("31"); }, 1},
      {[] { P::SetThemeState("4"); }, "Theme4", 1, [] { return P::GetThemeState("4"); }, 1},
      {[] { P::SetSoundState(0); }, "SoundState", 0, P::GetSoundState, 0},
      {[] { P::SetMusicState(0); }, "MusicState", 0, P::GetMusicState, 0},
      {[] { P::SetVibrateState(false); }, "Vibrate", 0, P::GetVibrateState, 0},
      {[] { P::SetMissionFlag(); }, "MissionFlag", 1, P::GetMissionFlag, 1},
      {[] { P::SetMissionValue(12, 5); }, "missionvalue12", 5, [] { return P::GetMissionValue(12); }, 5},
      {[=] { P::SetMissionlongValue(0, big); }, "missionLongvalue0", std::to_string(big),
       [] { return P::GetMissionlongValue(0); }, big},
      {[] { P::SetMissionState(7, 2); }, "missionstate7", 2, [] { return P::GetMissionState(7); }, 2},
      {[] { P::SetTargetMissionValue(3); }, "TargetMissionValue", 3, P::GetTargetMissionValue, 3},
      {[] { P::SetLogOnDay(739000); }, "LogOnDay", std::string("739000"), P::GetLogOnDay, 739000},
      {[] { P::SetReviveDay(-4); }, "ReviveDay", std::string("-4"), P::GetReviveDay, -4},
      {[] { P::SetCurFreeCoinTimes(2); }, "FreeCoinTimes", 2, P::GetCurFreeCoinTimes, 2},
      {[] { P::SetFreeCoinDay(739001); }, "FreeCoinDay", std::string("739001"), P::GetFreeCoinDay, 739001},
      {[] { P::SetCurSpinTimes(1); }, "SpinTimes", 1, P::GetCurSpinTimes, 1},
      {[=] { P::SetSpinCountTime(big); }, "SpinCountTime", std::to_string(big), P::GetSpinCountTime, big},
      {[] { P::SetGameRoomRefreshDay(0, 5); }, "GameRoomRefreshDay0", std::string("5"),
       [] { return P::GetGameRoomRefreshDay(0); }, 5},
      {[] { P::SetGameRoomRefreshDay(12, 6); }, "GameRoomRefreshDay12", std::string("6"),
       [] { return P::GetGameRoomRefreshDay(12); }, 6},
      {[] { P::SetDragGameindex(3); }, "DragGameindex", 3, P::GetDragGameindex, 3},
      {[] { P::SetClickGameindex(4); }, "ClickGameindex", 4, P::GetClickGameindex, 4},
      {[] { P::SetChaDayTimes("20240305", 2); }, "Day20240305", 2, [] { return P::GetChaDayTimes("20240305"); }, 2},
      {[] { P::SetChaDayVideoFlag("20240305"); }, "VideoDay20240305", 1,
       [] { return P::GetChaDayVideoFlag("20240305"); }, 1},
      {[] { P::SetMonthCurRewardNum("202403", 9); }, "Month202403", 9, [] { return P::GetMonthCurRewardNum("202403"); }, 9},
      {[] { P::SetMonthBoxState("202403_2"); }, "MonthBox202403_2", 1, [] { return P::GetMonthBoxState("202403_2"); }, 1},
      {[] { P::SetLocalizationData(3); }, "LocalizationData", 3, [] { return int64_t(PlayerPrefs::GetInt("LocalizationData")); }, 3},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.key);
    // Some cases share a key, such as BuffUITimes, and the adders build on what is there, so each
    // case needs an empty store.
    Wipe();
    c.write();
    EXPECT_EQ(StoredValue(c.key), c.stored);
    // Drops the cache, so the value below has to come from the store and not from memory.
    NewRun();
    EXPECT_EQ(c.readBack(), c.expected);
  }
  // Handled apart from the table because the theme id is text and the table reads back numbers.
  Wipe();
  P::SetCurTheme("3");
  EXPECT_EQ(StoredValue("curTheme"), Stored(std::string("3")));
  NewRun();
  EXPECT_EQ(P::GetCurTheme(), "3");
}

// Marks which getters may answer from memory. A change behind the cache stays unseen until the
// next run for those, but shows at once for the others.
TEST_F(PrefsManagerTest, CachedValuesAreReadOncePerRunOthersOnEveryCall) {
  struct Case {
    std::string key;
    std::function<int64_t()> get;
    bool cached;
  };
  // Values written behind the cache's back after the first read; -1 is a real value for the
  // boosters and the video booster, so their cache must not take it for "not read yet".
  const std::vector<Case> cases = {
      {"Coin", P::GetCoin, true},
      {"Level", P::GetCurLevel, true},
      {"Tutorial", P::GetTutorial, true},
      {"ToolTips", P::GetTipsNum, true},
      {"CurVideoBuff", P::GetCurVideoBuff, true},
      {"Buff_1", [] { return P::GetBuffNum(1); }, true},
      {"TutorialBuff0", [] { return P::GetBuffTutorial(0); }, true},
      {"IsClickEnter", [] { return int64_t(P::GetClickEnterFlag()); }, true},
      {"Quality", P::GetQualityFlag, false},
      {"SoundState", P::GetSoundState, false},
      {"TargetMissionValue", P::GetTargetMissionValue, false},
      {"Buff_9", [] { return P::GetBuffNum(9); }, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.key);
    Wipe();
    // The first read fills the cache where there is one. The direct write that follows goes round
    // PrefsManager, so nothing tells the cache about it.
    int64_t first = c.get();
    PlayerPrefs::SetInt(c.key, 1);
    // Coin keeps answering 0 although the store now holds 1, while Quality gives the new 1.
    EXPECT_EQ(c.get(), c.cached ? first : 1);
  }
  struct LongCase {
    std::string key;
    std::function<int64_t()> get;
    bool cached;
  };
  // For the numbered keys, caching depends on the index: GameRoomRefreshDay8 is cached and
  // GameRoomRefreshDay9 is read from the store on each call. The boosters above show the same
  // split between Buff_1 and Buff_9.
  const std::vector<LongCase> longCases = {
      {"LogOnDay", P::GetLogOnDay, true},
      {"SpinCountTime", P::GetSpinCountTime, true},
      {"GameRoomRefreshDay8", [] { return P::GetGameRoomRefreshDay(8); }, true},
      {"GameRoomRefreshDay9", [] { return P::GetGameRoomRefreshDay(9); }, false},
      {"missionLongvalue4", [] { return P::GetMissionlongValue(4); }, false},
  };
  for (auto& c : longCases) {
    SCOPED_TRACE(c.key);
    Wipe();
    int64_t first = c.get();
    // Written as text, the form these keys use, so that an uncached getter can parse it as 77.
    PlayerPrefs::SetString(c.key, "77");
    EXPECT_EQ(c.get(), c.cached ? first : 77);
  }
  Wipe();
  EXPECT_EQ(P::GetCurTheme(), "1");
  PlayerPrefs::SetString("curTheme", "5");
  EXPECT_EQ(P::GetCurTheme(), "1");
}

TEST_F(PrefsManagerTest, ClosingTheStoreForgetsTheCache) {
  EXPECT_EQ(P::GetCoin(), 0);
  PlayerPrefs::SetInt("Coin", 9);
  // Closing does not save by itself, so without this the 9 would be lost and the read below would
  // give 0 whether or not the cache was dropped.
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::Close();
  // No cache reset is called here; closing the store must have caused it. The 0 read at the start
  // would otherwise come back.
  EXPECT_EQ(P::GetCoin(), 9);
}

// Setting a value to what it already reads as writes nothing. The first read brings in the
// default, so setting that default leaves the key absent. A number, a long and a text value are
// each tried.
TEST_F(PrefsManagerTest, SetIfChangedSkipsRedundantWrites) {
  EXPECT_EQ(P::GetStar(), 0);
  P::SetStar(0);
  EXPECT_FALSE(PlayerPrefs::HasKey("Star"));
  EXPECT_EQ(P::GetLogOnDay(), 0);
  P::SetLogOnDay(0);
  EXPECT_FALSE(PlayerPrefs::HasKey("LogOnDay"));
  EXPECT_EQ(P::GetCurTheme(), "1");
  P::SetCurTheme("1");
  EXPECT_FALSE(PlayerPrefs::HasKey("curTheme"));
}

TEST_F(PrefsManagerTest, CountersNeverGoBelowZero) {
  PlayerPrefs::SetInt("Coin", 30);
  // 30 - 50 would be -20; both the value read and the value stored have to stop at 0.
  P::AddCoin(-50);
  EXPECT_EQ(P::GetCoin(), 0);
  EXPECT_EQ(StoredValue("Coin"), Stored(0));

  P::AddTipsNum(-1);
  EXPECT_EQ(P::GetTipsNum(), 0);
  // Clamps at zero, whereas ResetBuffUITimes stores a negative number as given: -3 stays -3 in the
  // table of operations.
  P::SetBuffUITimes(-4);
  EXPECT_EQ(P::GetBuffUIShowTime(), 0);
  P::SetBuffVideoShowTime(-4);
  EXPECT_EQ(P::GetBuffVideoShowTime(), 0);

  // The amount is added to the raw count, so unlocking this way uses up one unit: -1 + 2 = 1.
  // UnlockBuff differs, as a count of 4 ends at 4.
  P::SetBuffNum(1, 2);  // locked (-1) plus 2
  EXPECT_EQ(P::GetBuffNum(1), 1);
  // 1 - 5 = -4 is held at 0 and not at -1, so spending too much leaves the booster empty but does
  // not lock it again.
  P::SetBuffNum(1, -5);
  EXPECT_EQ(P::GetBuffNum(1), 0);

  // The first call reaches the top from 0; the second would overflow a 32-bit int if the sum were
  // not limited.
  P::AddCoin(INT_MAX);
  P::AddCoin(INT_MAX);
  EXPECT_EQ(P::GetCoin(), INT_MAX) << "the top is held too, rather than wrapping round";
}

TEST_F(PrefsManagerTest, AZeroAmountIsIgnoredByTheCoinAndPropAdders) {
  // A zero amount must not even create the key, so HasKey is the check; reading the value would
  // give 0 in both cases.
  for (auto add : {P::AddCoin, P::AddTakeBackNum, P::AddTipsNum, P::AddTimeFreezeNum, P::AddShakeNum}) add(0);
  for (std::string key : {"Coin", "ToolTakeBack", "ToolTips", "ToolTimeFreeze", "ToolShake"})
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
}

TEST_F(PrefsManagerTest, PropsGainedAreReportedOncePerUnit) {
  struct Case {
    void (*add)(int);
    std::string name;
  };
  for (auto& c : {Case{P::AddTakeBackNum, "BackProps"}, Case{P::AddTipsNum, "PromptProps"},
                  Case{P::AddTimeFreezeNum, "PauseProps"}, Case{P::AddShakeNum, "ShakeProps"}}) {
    SCOPED_TRACE(c.name);
    // One recorder serves the whole loop, so events from the previous prop have to be cleared.
    analytics->events.clear();
    c.add(3);
    c.add(-1);
    // Gaining 3 gives three identical events and spending 1 adds none. The expected value uses the
    // count constructor: three copies of one event with three strings.
    EXPECT_EQ(analytics->events, Events(3, {"Props", "GetProps", c.name}));
  }
}

TEST_F(PrefsManagerTest, BoostersReportWhatIsGainedAndUsed) {
  P::UnlockBuff(2, 3);
  // Unlocking with 3 reports three gains, although the booster starts from -1.
  EXPECT_EQ(analytics->events, Events(3, {"Buff", "Get", "2"}));
  analytics->events.clear();
  P::SetBuffNum(0, 2);
  P::SetBuffNum(0, -1);
  P::SetBuffNum(0, 0);
  // The change of +2 gives one Get, the change of -1 gives one Use, and 0 is silent. A gain made
  // through SetBuffNum is thus not reported per unit as UnlockBuff's is.
  EXPECT_EQ(analytics->events, (Events{{"Buff", "Get", "0"}, {"Buff", "Use", "0"}}));
  EXPECT_EQ(P::GetBuffNum(0), 0);  // -1 + 2 - 1 + 0
}

TEST_F(PrefsManagerTest, ReachingLevelSixReportsTheSegmentFailsOnce) {
  // The level has to be set first, since fails are counted only on levels 2 to 5.
  P::SetCurLevel(3);
  P::AddSegmentFailNum();
  P::AddSegmentFailNum();
  EXPECT_TRUE(analytics->events.empty());
  P::SetCurLevel(6);
  // Setting the same level again must not repeat the report.
  P::SetCurLevel(6);
  // The last field is the number of fails counted so far, 2, sent as text.
  EXPECT_EQ(analytics->events, (Events{{"LevelSegment", "Level_SumFailed1", "2"}}));
}

TEST_F(PrefsManagerTest, SegmentFailsCountOnlyOnLevelsTwoToFive) {
  // Tests both edges of the range: 1 and 6 lie just outside it, 2 and 5 just inside.
  for (auto [level, counted] : std::vector<std::pair<int, bool>>{{1, false}, {2, true}, {5, true}, {6, false}}) {
    SCOPED_TRACE(level);
    // The fail count would otherwise carry over from the previous level.
    Wipe();
    P::SetCurLevel(level);
    P::AddSegmentFailNum();
    EXPECT_EQ(P::GetSegmentFailNum(), counted ? 1 : 0);
  }
}

TEST_F(PrefsManagerTest, MissionTotalIsAddedAndReported) {
  P::SetTargetMissionValue(40);
  // Despite its name the call adds to the total: 40 + 1 = 41. The report carries the new total,
  // not the amount added.
  P::SetTargetMissionValue(1);
  EXPECT_EQ(P::GetTargetMissionValue(), 41);
  EXPECT_EQ(analytics->events, (Events{{"MissionAll", "All1", "40"}, {"MissionAll", "All2", "41"}}));
}

TEST_F(PrefsManagerTest, StarBoxCountsOnFromTheStoredIndex) {
  // Written straight to the store, as an earlier run would have left it, so the step to 4 must
  // start from the stored 3 and not from 0.
  PlayerPrefs::SetInt("StarBox", 3);
  P::SetStarBox();
  EXPECT_EQ(P::GetStarBoxIndex(), 4);
  EXPECT_EQ(StoredValue("StarBox"), Stored(4));
}

TEST_F(PrefsManagerTest, BoxStarNumFollowsTheStoredIndexAndClamps) {
  // Indexes 0, 2 and 4 give 100, 500 and 900 stars. Index 9 also gives 900, so an index that has
  // grown too large gets the last amount instead of reading outside the list.
  for (auto [index, stars] : std::vector<std::pair<int, int>>{{0, 100}, {2, 500}, {4, 900}, {9, 900}}) {
    Wipe();
    PlayerPrefs::SetInt("StarBox", index);
    EXPECT_EQ(P::GetBoxStarNum(), stars) << index;
  }
}

TEST_F(PrefsManagerTest, WinTimesReadsOneLessThanStored) {
  P::SetWinTimes();
  P::SetWinTimes();
  // Two calls store 2, which reads as 1. The first win therefore reads as 0, and -1 means that
  // there has been none yet.
  EXPECT_EQ(P::GetWinTimes(), 1);
  EXPECT_EQ(StoredValue("WinTimes"), Stored(2));
}

TEST_F(PrefsManagerTest, BuffTutorialIsWrittenOnlyOnce) {
  P::SetBuffTutorial(1);
  // Deleting the key directly leaves the cache untouched. If the second call wrote anyway, the key
  // would be back and the check below would fail.
  PlayerPrefs::DeleteKey("TutorialBuff1");
  P::SetBuffTutorial(1);  // the cache already says shown
  EXPECT_FALSE(PlayerPrefs::HasKey("TutorialBuff1"));
}

TEST_F(PrefsManagerTest, LongTextThatIsNotANumberReadsAsZero) {
  // Blanks around the number and a leading sign are accepted, but the rest must be a number: "12x"
  // gives 0 and not 12. Twenty nines exceed a 64-bit integer and also give 0 instead of the
  // largest value.
  for (auto [text, value] : std::vector<std::pair<std::string, int64_t>>{
           {"739000", 739000}, {" 12 ", 12}, {"+5", 5}, {"-5", -5}, {"x12", 0}, {"12x", 0}, {"", 0},
           {"99999999999999999999", 0}}) {
    SCOPED_TRACE(text);
    Wipe();
    PlayerPrefs::SetString("ReviveDay", text);
    EXPECT_EQ(P::GetReviveDay(), value);
  }
  // Unreadable text falls back to 0, which looks like a normal value, so the warning naming the
  // key and its text is what tells the two apart.
  EXPECT_TRUE(log.Contains("\"ReviveDay\" holds \"x12\"", Log::Level::Warning));
}

}  // namespace
