/*
 * Drives the reward video helpers without a phone. The fixture installs a recording activity as
 * the platform and adds an AdPacing component, and the tests check which native calls go out and
 * what comes back. A play runs from RewardVideo::Play through the platform to the recorder; the
 * answer comes when a test calls Platform::OnVideoAdsFinished by hand. The platform's callbacks
 * and activity are static, so TearDown has to clear them before the next test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/platform/Activity.h"
#include "game/platform/AdPacing.h"
#include "game/platform/Platform.h"
#include "game/screens/framework/RewardVideo.h"
#include "tests/game/screens/ScreenFixture.h"

namespace {

// The phone side: a video is ready or not, and every call is written down with its texts.
class RecordingActivity : public Activity {
 public:
  bool ready = true;
  std::vector<std::string> calls;
  // Only text arguments are kept, joined to the method name by spaces; arguments of other types
  // leave no trace. The readiness query alone gets a real answer.
  NativeValue Call(const std::string& method, const std::vector<NativeValue>& args) override {
    std::string line = method;
    for (const NativeValue& a : args)
      if (auto* text = std::get_if<std::string>(&a)) line += " " + *text;
    calls.push_back(line);
    if (method == "internalIsVideoAdsReady") return ready;
    return {};
  }
  // The whole line has to match, so a call that had text arguments is found only with those
  // included.
  bool Called(const std::string& line) const {
    for (const std::string& c : calls)
      if (c == line) return true;
    return false;
  }
};

class RewardVideoTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Platform::SetActivity(activity);
    pacing = GameObject::Create("Ads")->AddComponent<AdPacing>();
  }
  void TearDown() override {
    // The callbacks can hold references to locals of a test body that has already returned, so
    // they go before anything else is torn down.
    Platform::OnVideoAdsFinished = nullptr;
    Platform::OnVideoAdsStateChange.RemoveAll(this);
    Platform::SetActivity(nullptr);
    ScreenTest::TearDown();
  }
  std::shared_ptr<RecordingActivity> activity = std::make_shared<RecordingActivity>();
  AdPacing* pacing = nullptr;
};

bool Shown(const ui::CanvasGroup* g) { return g->alpha == 1 && g->blocksRaycasts && g->interactable; }

TEST_F(RewardVideoTest, TheLiveButtonWhileAVideoIsReadyTheGreyedOneOtherwise) {
  auto* live = Sheet("Live", false)->GetComponent<ui::CanvasGroup>();
  auto* greyed = Sheet("Greyed", true)->GetComponent<ui::CanvasGroup>();
  for (bool ready : {true, false, true}) {
    RewardVideo::ShowButtons(live, greyed, ready);
    EXPECT_EQ(Shown(live), ready);
    EXPECT_EQ(Shown(greyed), !ready);
    // A half-faded group would also count as not shown, so the alpha is checked on its own to be
    // exactly 0.
    EXPECT_EQ(greyed->alpha, ready ? 0 : 1);
  }
  RewardVideo::ShowButtons(nullptr, greyed, true);  // a screen without the pair's live half
  EXPECT_FALSE(Shown(greyed));
}

TEST_F(RewardVideoTest, AVideoIsPlayedForItsPlaceAndItsAnswerReachesTheScreen) {
  std::vector<bool> answers, readiness;
  // The owner passed here is the key by which TearDown removes the listener.
  Platform::OnVideoAdsStateChange.Add([&](bool ready) { readiness.push_back(ready); }, this);
  RewardVideo::Play("SpinVideo", [&](bool completed) {
    answers.push_back(completed);
    RewardVideo::Answered(completed);
  });
  EXPECT_TRUE(activity->Called("internalShowVideoAds"));
  EXPECT_TRUE(pacing->IsShowVideo);
  bool placed = false;
  for (const std::string& c : activity->calls) placed |= c.find("VideoPlay SpinVideo") != std::string::npos;
  EXPECT_TRUE(placed) << "the tap is counted for its place";

  // Switched off before the answer, so the readiness reported along with it is false.
  activity->ready = false;
  ASSERT_TRUE(Platform::OnVideoAdsFinished);
  Platform::OnVideoAdsFinished(false);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(pacing->IsShowVideo) << "the advert pacing hears of the answer, watched or not";
  EXPECT_EQ(readiness, std::vector<bool>{false}) << "every screen learns that no video is ready now";
}

TEST_F(RewardVideoTest, NoVideoReadyShowsNone) {
  activity->ready = false;
  RewardVideo::Play("ShopAddCoin", [](bool) {});
  EXPECT_FALSE(activity->Called("internalShowVideoAds"));
  EXPECT_FALSE(pacing->IsShowVideo);
}

}  // namespace
