// The game flow: level numbers to records, restarts, interstitial pacing and the reminder.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/LevelState.h"
#include "game/flow/GameManager.h"
#include "game/platform/AdPacing.h"
#include "game/platform/Activity.h"
#include "game/platform/Platform.h"
#include "tests/game/field/FieldFixture.h"

namespace {

// One row of the table below: `n` records in the level table, `loopStart` the index where its
// repeating tail begins, `level` counted from 1 and `record` the expected index counted from 0.
// With 60 records looping from 50, level 60 is the last plain one (59), level 61 goes back to 50,
// and level 71 does so again after the ten tail records.
struct LoopCase {
  int n, loopStart, level, record;
};

TEST(LevelRecordIndex, LevelsPastTheTableLoopOverItsTail) {
  const LoopCase cases[] = {
      {60, 50, 60, 59}, {60, 50, 61, 50}, {60, 50, 70, 59}, {60, 50, 71, 50}, {60, 50, 1, 0},
      {100, 10, 100, 99}, {100, 10, 101, 10}, {100, 10, 190, 99}, {100, 10, 191, 10},
  };
  for (const LoopCase& c : cases)
    EXPECT_EQ(GameManager::LevelRecordIndex(c.level, c.n, c.loopStart), c.record) << c.n << " " << c.level;
  // The whole first pass through the tail, one level at a time: 61 gives 50 and 70 gives 59.
  for (int level = 61; level <= 70; ++level) EXPECT_EQ(GameManager::LevelRecordIndex(level, 60, 50), level - 11);
}

TEST_F(FieldTest, ARestartKeepsTheLevelAndItsRecord) {
  BuildField(true);
  GameManager* flow = GameManager::Instance();
  LevelState& played = LevelState::Current();
  flow->CreateLevel(5, false);
  LevelData* record = played.CurLevelData;
  ASSERT_EQ(record, flow->GetCurLevel(5));
  // A count left over from play, so that the zero expected below can only come from the restart.
  played.CurLevelReviveTimes = 2;
  // With `true` the number passed in is not used: 9 is asked for, yet level 5 and the very same
  // record stay current.
  flow->CreateLevel(9, true);
  EXPECT_EQ(played.CurLevel, 5);
  EXPECT_EQ(played.CurLevelData, record);
  EXPECT_EQ(played.CurLevelReviveTimes, 0);
}

class RecordingActivity : public Activity {
 public:
  std::vector<std::pair<std::string, std::vector<NativeValue>>> calls;
  // Notes each call in order and answers true to the two readiness questions, so the pacing code
  // finds an advert available; other methods get an empty value.
  NativeValue Call(const std::string& method, const std::vector<NativeValue>& args) override {
    calls.push_back({method, args});
    if (method == "internalShowInterstitialAdsReady" || method == "internalIsVideoAdsReady") return true;
    return {};
  }
  int Count(const std::string& method) const {
    int n = 0;
    for (auto& c : calls) n += c.first == method;
    return n;
  }
};

class FlowTest : public WorldTest {
 protected:
  // The activity goes in before the components exist, so whatever they call while starting is
  // recorded too. The step lets them start before the test body runs.
  void SetUp() override {
    WorldTest::SetUp();
    Platform::SetActivity(activity);
    GameObject* host = GameObject::Create("flow");
    flow = host->AddComponent<GameManager>();
    ads = host->AddComponent<AdPacing>();
    Step();
  }
  void TearDown() override {
    Platform::SetActivity(nullptr);
    WorldTest::TearDown();
  }
  std::shared_ptr<RecordingActivity> activity = std::make_shared<RecordingActivity>();
  GameManager* flow = nullptr;
  AdPacing* ads = nullptr;
};

TEST_F(FlowTest, InterstitialsAreThirtyRealSecondsApartWhateverTheGameTime) {
  EXPECT_FALSE(ads->ShowInterstitialAds()) << "not in the first 30 s";
  Time::timeScale = 0;  // a paused game still counts real time
  loop.RunSeconds(30.1f);
  ASSERT_TRUE(ads->ShowInterstitialAds());
  EXPECT_EQ(activity->Count("internalShowAdsInterstitial"), 1);
  loop.RunSeconds(20);
  // This restarts the count, so the next 20 s are refused although 40 s have passed since the last
  // advert; the further 10.1 s make 30.1 s since the return.
  ads->OnApplicationFocus(true);  // back from the advert: the spacing starts again
  EXPECT_FALSE(ads->IsShowInterstitial);
  loop.RunSeconds(20);
  EXPECT_FALSE(ads->ShowInterstitialAds());
  loop.RunSeconds(10.1f);
  EXPECT_TRUE(ads->ShowInterstitialAds());
  ads->ShowRewardVideo();
  loop.RunSeconds(29);
  EXPECT_FALSE(ads->CanShowInterstitialAds()) << "a video holds off the next interstitial";
  Time::timeScale = 1;
}

TEST_F(FlowTest, LeavingFromSevenInTheEveningRemindsTheNextDay) {
  const std::pair<int, bool> cases[] = {{18, false}, {19, true}};
  for (auto [hour, nextDay] : cases) {
    // The two cases sit on either side of the boundary: 18:59 and 19:00.
    Clock::SetLocalNow({2024, 3, 5, hour, hour == 18 ? 59 : 0, 0});
    // Emptied for each hour, so that the count of exactly one alarm belongs to this pass alone.
    activity->calls.clear();
    flow->OnApplicationFocus(false);
    ASSERT_EQ(activity->Count("setNotificationAlarm"), 1);
    for (auto& [method, args] : activity->calls)
      if (method == "setNotificationAlarm") {
        EXPECT_EQ(std::get<bool>(args[0]), nextDay) << hour;
        // Only the range of the third argument is checked, 0 to 9 with both ends included.
        int r = std::get<int32_t>(args[2]);
        EXPECT_TRUE(r >= 0 && r <= 9);
      }
  }
}

}  // namespace
