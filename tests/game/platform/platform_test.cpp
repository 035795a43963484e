#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "game/platform/CalendarTool.h"
#include "game/platform/DesktopActivity.h"
#include "game/platform/FlurryManager.h"
#include "game/platform/Platform.h"
#include "tests/support/TestWorld.h"

namespace {

// Records every call the game makes, and answers readiness questions as told.
class RecordingActivity : public Activity {
 public:
  // Method names with their arguments, in call order. Tests clear it between steps to look at one
  // call alone.
  std::vector<std::pair<std::string, std::vector<NativeValue>>> calls;
  bool videoReady = false;
  NativeValue Call(const std::string& method, const std::vector<NativeValue>& args) override {
    calls.push_back({method, args});
    if (method == "internalIsVideoAdsReady") return videoReady;
    if (method == "internalGetTimeLeft") return int64_t(0);
    // Other methods get a default value, so a test can call them without preparing an answer.
    return {};
  }
  // Picks out the three-part events and flattens each into its texts. Arguments must be strings
  // here, as std::get throws on another type.
  std::vector<std::vector<std::string>> Events() const {
    std::vector<std::vector<std::string>> out;
    for (auto& [m, args] : calls)
      if (m == "flurryLogEventMap") {
        std::vector<std::string> e;
        for (auto& a : args) e.push_back(std::get<std::string>(a));
        out.push_back(e);
      }
    return out;
  }
};

class PlatformTest : public WorldTest {
 protected:
  // These members are static and would carry over from one test to the next, so each test starts
  // with vibration off and nobody listening.
  void SetUp() override {
    WorldTest::SetUp();
    Platform::IsHaveshowFakeLoadingover = false;
    Platform::IsVibrate = false;
    Platform::OnVideoAdsFinished = nullptr;
    Platform::OnVideoAdsStateChange.Clear();
  }
  void TearDown() override {
    // The activity is held statically, so it is detached here or the next test would still send
    // its calls to it.
    Platform::SetActivity(nullptr);
    WorldTest::TearDown();
  }
  // Static calls such as Vibrate() work without this object. Messages and the frame count of the
  // loading cover need it.
  Platform* MakePlatform() { return Platform::Instance(); }
};

TEST_F(PlatformTest, WithoutActivityEveryCallFallsBack) {
  Platform::SetActivity(nullptr);
  // With no activity set, each question has a fixed answer of its own; notifications count as on.
  EXPECT_EQ(Platform::GetTimeLeft(), -1);
  EXPECT_FALSE(Platform::IsVideoAdsReady());
  EXPECT_FALSE(Platform::IsShowInterstitialAdsReady());
  EXPECT_EQ(Platform::GetPhoneMemory(), 400);
  EXPECT_EQ(Platform::GetAPILevel(), 20);
  EXPECT_EQ(Platform::GetPhoneModel(), "");
  EXPECT_TRUE(Platform::IsNotificationOn());
  MakePlatform();
  // Ten frames leave the flag false and the eleventh sets it.
  Step(10);
  EXPECT_FALSE(Platform::IsHaveshowFakeLoadingover);
  Step();
  EXPECT_TRUE(Platform::IsHaveshowFakeLoadingover);  // the cover goes after 11 frames
}

TEST_F(PlatformTest, VideoProtocolEndToEnd) {
  std::string log = ::testing::TempDir() + "/native_calls.log";
  // Removes the file of an earlier run, whose lines could otherwise satisfy the searches at the
  // end.
  Files::Delete(log);
  auto desktop = std::make_shared<DesktopActivity>(DesktopActivity::Instant(log));
  Platform::SetActivity(desktop);
  MakePlatform();
  int refreshes = 0;
  // Two listeners each add one on "ready", so a total of 2 means both heard it once. A "not ready"
  // adds nothing.
  Platform::OnVideoAdsStateChange.Add([&](bool ready) { refreshes += ready; });
  Platform::OnVideoAdsStateChange.Add([&](bool ready) { refreshes += ready; });
  Step(2);
  EXPECT_EQ(refreshes, 2);  // both buttons hear "ready"
  ASSERT_TRUE(Platform::IsVideoAdsReady());

  std::vector<bool> results;
  Platform::OnVideoAdsFinished = [&](bool done) { results.push_back(done); };
  Platform::ShowVideoAds();
  EXPECT_TRUE(results.empty());  // answers come between frames, never inside the call
  Step(2);
  ASSERT_EQ(results, (std::vector<bool>{true}));

  Step(2);
  Platform::ShowVideoAds();
  // Skipping before the next frame closes the advert early, so the requester hears false.
  desktop->Skip();
  Step();
  EXPECT_EQ(results, (std::vector<bool>{true, false}));

  std::ifstream in(log);
  std::string all((std::istreambuf_iterator<char>(in)), {});
  // The log has to hold both outcomes as well as the separate view event, with the texts in
  // exactly this order.
  EXPECT_NE(all.find("\"args\":[\"VideoAds\",\"Finish\",\"desktop\"]"), std::string::npos);
  EXPECT_NE(all.find("\"args\":[\"VideoAds\",\"Skip\",\"desktop\"]"), std::string::npos);
  EXPECT_NE(all.find("\"call\":\"AFADViewTrackEvent\",\"args\":[\"Ads_Video_desktop\"]"), std::string::npos);
}

TEST_F(PlatformTest, VideoAnswerWithoutRequesterIsIgnored) {
  auto rec = std::make_shared<RecordingActivity>();
  Platform::SetActivity(rec);
  Platform* p = MakePlatform();
  // SetUp cleared OnVideoAdsFinished, so nobody waits for this answer: it must neither crash nor
  // report an event.
  p->HandleMessage("VideoAdsClosedCallBack", "x");
  EXPECT_TRUE(rec->Events().empty());
}

TEST_F(PlatformTest, VibrationFollowsTheSwitch) {
  auto rec = std::make_shared<RecordingActivity>();
  Platform::SetActivity(rec);
  // The switch is off after SetUp, and the call stops before it reaches the activity.
  Platform::Vibrate();
  EXPECT_TRUE(rec->calls.empty());
  Platform::IsVibrate = true;
  Platform::VibrateTwice();
  ASSERT_EQ(rec->calls.size(), 1u);
  EXPECT_EQ(rec->calls[0].first, "VibrateTwice");
}

TEST_F(PlatformTest, PurchaseSuccessReachesListeners) {
  auto rec = std::make_shared<RecordingActivity>();
  Platform::SetActivity(rec);
  Platform* p = MakePlatform();
  std::vector<std::string> got;
  int owner = 0;
  // The address of owner is the key under which the listener is later removed; its value is not
  // used.
  p->RegisterOnPurchaseListener([&](const std::string& id) { got.push_back(id); }, &owner);
  p->HandleMessage("OnPurchaseSuccess", "coins_100");
  // An empty product id is dropped and does not reach the listener.
  p->HandleMessage("OnPurchaseSuccess", "");
  EXPECT_EQ(got, (std::vector<std::string>{"coins_100"}));
  EXPECT_TRUE(rec->calls.empty());  // not a listed product: no ads-free call
  p->UnRegisterOnPurchaseListener(&owner);
  p->HandleMessage("OnPurchaseSuccess", "coins_100");
  EXPECT_EQ(got.size(), 1u);
}

TEST_F(PlatformTest, InterstitialTakesAndGivesBackTheFocus) {
  struct FocusSpy : Component {
    std::vector<bool> seen;
    void OnApplicationFocus(bool f) override { seen.push_back(f); }
  };
  auto* spy = GameObject::Create("spy")->AddComponent<FocusSpy>();
  auto desktop = std::make_shared<DesktopActivity>(DesktopActivity::Instant());
  Platform::SetActivity(desktop);
  MakePlatform();
  Step();
  ASSERT_TRUE(Platform::IsShowInterstitialAdsReady());
  Platform::ShowAdsInterstitial();
  // The advert is up as soon as the call returns, but the focus changes are only checked after
  // frames have run.
  EXPECT_EQ(desktop->showing(), DesktopActivity::Showing::Interstitial);
  Step(2);
  // Focus is lost once and regained once, in that order.
  EXPECT_EQ(spy->seen, (std::vector<bool>{false, true}));
}

// Gives each test a fresh recorder. It is set after the base SetUp(), and the inherited TearDown()
// detaches it.
class FlurryTest : public PlatformTest {
 protected:
  std::shared_ptr<RecordingActivity> rec = std::make_shared<RecordingActivity>();
  void SetUp() override {
    PlatformTest::SetUp();
    Platform::SetActivity(rec);
  }
};

TEST_F(FlurryTest, LevelBands) {
  using E = std::vector<std::vector<std::string>>;
  FlurryManager::LevelStart(40);
  FlurryManager::LevelStart(41);
  FlurryManager::LevelStart(81);
  // Level 40 still belongs to the first band and 41 opens the second. Level 81 sends no start
  // event, so three calls leave two events.
  EXPECT_EQ(rec->Events(), (E{{"Level", "Level_Start", "40"}, {"Level2", "Level_Start", "41"}}));
  rec->calls.clear();
  FlurryManager::LevelFirstStart(81);
  FlurryManager::LevelFirstStart(331);
  FlurryManager::LevelFirstStart(1001);
  // First starts go further and are grouped in ranges: 81 reports five levels as 81_85, 331
  // reports fifteen as 331_345, and 1001 sends nothing.
  EXPECT_EQ(rec->Events(), (E{{"Level3", "Level_FirstStart", "81_85"}, {"Level4", "Level_FirstStart", "331_345"}}));
}

TEST_F(FlurryTest, TimeOutAndSegmentBuckets) {
  using E = std::vector<std::vector<std::string>>;
  FlurryManager::LevelTimeOut(30, 4);
  FlurryManager::LevelTimeOut(31, 4);
  // Level 30 sends a second event with the count as a bucket, where 4 becomes 3-5. Level 31 sends
  // only the first one.
  EXPECT_EQ(rec->Events(), (E{{"Level", "Level_TimeOut", "30"}, {"LevelTimeOut", "Level_30", "3-5"},
                             {"Level", "Level_TimeOut", "31"}}));
  rec->calls.clear();
  FlurryManager::LevelSegmentFailNum(150);
  FlurryManager::LevelSegmentFailNum(151);
  FlurryManager::MissionALL(40);
  FlurryManager::MissionALL(41);
  // Up to 150 the number itself is sent; 151 moves to the next event name and is sent as 150+.
  // MissionALL changes its name between 40 and 41 but still sends the number.
  EXPECT_EQ(rec->Events(), (E{{"LevelSegment", "Level_SumFailed3", "150"}, {"LevelSegment", "Level_SumFailed4", "150+"},
                             {"MissionAll", "All1", "40"}, {"MissionAll", "All2", "41"}}));
}

TEST_F(FlurryTest, VideoButtonsSendTheirPlaceThenAll) {
  FlurryManager::VideoBtnClick("SpinVideo");
  EXPECT_EQ(rec->Events(), (std::vector<std::vector<std::string>>{{"Ads", "VideoPlay", "SpinVideo"}, {"Ads", "VideoPlay", "ALL"}}));
}

TEST(FlurryTextTest, Buckets) {
  // Both ends of a bucket belong to it: 3 and 5 give the same text, while 2 and 6 fall outside.
  const std::pair<int, const char*> nums[] = {{2, "<3"}, {3, "3-5"}, {5, "3-5"}, {6, "6-10"}, {15, "11-15"}, {20, "16-20"}, {21, ">20"}};
  for (auto [n, text] : nums) EXPECT_EQ(FlurryManager::GetNumStr(n), text) << n;
  EXPECT_EQ(FlurryManager::GetTimes(15), "15");
  EXPECT_EQ(FlurryManager::GetTimes(16), ">15");
  // Level 83 lies inside a block of five, so the text names the block's first and last level, not
  // the level asked for.
  EXPECT_EQ(FlurryManager::GetLevelStr(83, 5), "81_85");
}

class CalendarTest : public WorldTest {};

TEST_F(CalendarTest, DayAndMonthTextsArePadded) {
  LocalDateTime march5{2027, 3, 5, 10, 0, 0};
  EXPECT_EQ(CalendarTool::GetDayStr(march5), "20270305");
  EXPECT_EQ(CalendarTool::GetMonthStr(march5), "202703");
  EXPECT_EQ(CalendarTool::GetMonthName(march5), "March");
  // February of a leap year. The day passed in does not matter, here or in the weekday check
  // below.
  EXPECT_EQ(CalendarTool::GetMonthDays({2024, 2, 10}), 29);
  EXPECT_EQ(CalendarTool::GetMonthFirstWeekDay({2026, 11, 20}), 0);  // November 2026 starts on a Sunday
}

TEST_F(CalendarTest, PagesRunFromElevenMonthsBackToNow) {
  // The clock is set before the component's first frame, which works out the range from it.
  Clock::SetLocalNow({2026, 2, 14, 9, 0, 0});
  auto* cal = GameObject::Create("Calendar")->AddComponent<CalendarTool>();
  Step();
  // Eleven months back from February 2026 crosses the year and lands on March 2025, giving twelve
  // pages with the current month.
  EXPECT_EQ(cal->StartDateTime.year, 2025);
  EXPECT_EQ(cal->StartDateTime.month, 3);
  EXPECT_FALSE(cal->ShowLastMonth({2025, 3, 1}));
  EXPECT_TRUE(cal->ShowLastMonth({2025, 4, 1}));
  // The month decides, not the day: the 28th is later than today's 14th, yet there is no next
  // page.
  EXPECT_FALSE(cal->ShowNextMonth({2026, 2, 28}));
  EXPECT_TRUE(cal->ShowNextMonth({2026, 1, 1}));
}

}  // namespace

#include "engine/core/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/framework/DesktopAdOverlay.h"

namespace {

class AdOverlayTest : public PlatformTest {};

// The stand-in advert covers the screen, counts down, and its Close button answers the video.
TEST_F(AdOverlayTest, CoverCountsDownAndCloseAnswersTheVideo) {
  DesktopActivity::Settings s = DesktopActivity::Instant();
  s.videoDuration = 1;
  // Keeps the advert up after its countdown, so that only the Close button can end it.
  s.closeByItself = false;
  auto desktop = std::make_shared<DesktopActivity>(s);
  Platform::SetActivity(desktop);
  MakePlatform();
  auto* overlay = GameObject::Create("NativeOverlay")->AddComponent<DesktopAdOverlay>();
  // The overlay must watch the same activity that Platform calls, or it would not see the video
  // start.
  overlay->activity = desktop;
  Step(2);
  std::vector<bool> results;
  Platform::OnVideoAdsFinished = [&](bool done) { results.push_back(done); };
  Platform::ShowVideoAds();
  Step(2);
  GameObject* root = GameObject::Find("NativeOverlay");
  auto* cover = ui::FindChild<ui::CanvasGroup>(*root, "NativeOverlayCanvas/NativeOverlay/Cover");
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->alpha, 1.f);
  GameObject* close = ui::FindChildObject(*root, "NativeOverlayCanvas/NativeOverlay/Cover/Close");
  ASSERT_NE(close, nullptr);
  EXPECT_FALSE(close->activeSelf());  // only once the countdown is over
  // Together with the two frames before, this outlasts the videoDuration of 1, so the button
  // appears.
  Step(60);
  ASSERT_TRUE(close->activeSelf());
  auto corners = ui::RectTransform::Of(*close).GetWorldCorners();
  // Corners 0 and 2 lie opposite each other, so their average is the middle of the button.
  glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) / 2.f;
  Input::PointerDown(centre);
  // The press gets a frame of its own before the release, so the input code sees two states and
  // can make a click of them.
  Step();
  Input::PointerUp(centre);
  Step(3);
  // Closing after the countdown counts as watched, so the answer is true.
  EXPECT_EQ(results, (std::vector<bool>{true}));
  EXPECT_EQ(cover->alpha, 0.f);
}

}  // namespace

namespace {

// Each bridge operation reaches the phone activity under its method name, with its arguments
// in order: the activity's side of the bridge is written against these names.
TEST_F(PlatformTest, EveryOperationCallsItsNativeMethodWithItsArguments) {
  auto native = std::make_shared<RecordingActivity>();
  Platform::SetActivity(native);
  // Without the switch the vibration rows would record nothing and fail the count below.
  Platform::IsVibrate = true;
  // Two products, to show that billing receives them as one text joined by #.
  Platform::coinSkus = {"coins_small", "coins_big"};
  struct Case {
    std::function<void()> call;
    std::string method;
    std::vector<NativeValue> args;
  };
  const Case cases[] = {
      {[] { Platform::GetTimeLeft(); }, "internalGetTimeLeft", {}},
      {[] { Platform::HideFakeLoading(); }, "internalHideFakeLoading", {}},
      {[] { Platform::IsVideoAdsReady(); }, "internalIsVideoAdsReady", {}},
      {[] { Platform::ShowVideoAds(); }, "internalShowVideoAds", {}},
      {[] { Platform::IsShowInterstitialAdsReady(); }, "internalShowInterstitialAdsReady", {}},
      {[] { Platform::ShowAdsInterstitial(); }, "internalShowAdsInterstitial", {}},
      {[] { Platform::ShowFeatureView(); }, "internalShowAdsBanner", {}},
      {[] { Platform::HideFeatureView(); }, "internalHideAdsBanner", {}},
      {[] { Platform::CreateBilling(); }, "internalCreateBilling", {std::string("coins_small#coins_big")}},
      {[] { Platform::Billing("coins_big"); }, "internalBilling", {std::string("coins_big")}},
      {[] { Platform::IsAdsFree(); }, "internalIsAdsFree", {}},
      {[] { Platform::SetAdsFree(); }, "setAdsFree", {true}},
      {[] { Platform::Rating(); }, "internalRating", {}},
      {[] { Platform::SetPushLocalizationCode("ja"); }, "SetLocalizationSettings", {std::string("ja")}},
      {[] { Platform::FlurryLogEvent("Start"); }, "flurryLogEvent", {std::string("Start")}},
      {[] { Platform::FlurryLogEventMap("Level", "Clear", "7"); }, "flurryLogEventMap",
       {std::string("Level"), std::string("Clear"), std::string("7")}},
      {[] { Platform::AFADViewTrackEvent("Ads_Video_Revive"); }, "AFADViewTrackEvent", {std::string("Ads_Video_Revive")}},
      {[] { Platform::GetPhoneModel(); }, "getModel", {}},
      {[] { Platform::GetPhoneMemory(); }, "getPhoneMemory", {}},
      {[] { Platform::GetAPILevel(); }, "getAPILevel", {}},
      {[] { Platform::ShareImage("/tmp/a.png", "look", 3); }, "shareImage",
       {std::string("/tmp/a.png"), std::string("look"), 3}},
      {[] { Platform::ToastLong("long"); }, "showToastLong", {std::string("long")}},
      {[] { Platform::ToastShort("short"); }, "showToastShort", {std::string("short")}},
      {[] { Platform::SetNotificationStatus(false); }, "setNotificationStatus", {false}},
      {[] { Platform::IsNotificationOn(); }, "isNotificationOn", {}},
      {[] { Platform::FlurryTypeIsB(); }, "GetFlurryTypeIsB", {}},
      {[] { Platform::SetNotificationAlarm(true, 0, 4); }, "setNotificationAlarm", {true, 0, 4}},
      {[] { Platform::ClearNotification(); }, "ClearNotification", {}},
      {[] { Platform::Vibrate(); }, "Vibrate", {}},
      {[] { Platform::VibrateBig(); }, "VibrateBig", {}},
      {[] { Platform::VibrateMid(); }, "VibrateMid", {}},
      {[] { Platform::VibrateTwice(); }, "VibrateTwice", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    native->calls.clear();
    c.call();
    // Exactly one call per operation. The check also guards the index below against an empty list.
    ASSERT_EQ(native->calls.size(), 1u);
    EXPECT_EQ(native->calls[0].first, c.method);
    // Values are compared together with their type, so true and 1 would not match.
    EXPECT_EQ(native->calls[0].second, c.args);
  }
  native->calls.clear();
  Platform::SetPushLocalizationCode("");
  EXPECT_TRUE(native->calls.empty()) << "an empty language code is not sent";
  // The product list is static, so it is emptied again for the tests that follow.
  Platform::coinSkus.clear();
}

}  // namespace
