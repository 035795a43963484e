// The video buttons of the game against the desktop's stand-in adverts, pressed through the
// pointer as a player presses them: a video left early pays nothing, and the greyed button
// shown while the next video loads starts none.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/DesktopActivity.h"
#include "game/scene/ScreenCatalog.h"
#include "game/screens/framework/DesktopAdOverlay.h"
#include "game/meta/UIFreeCoin.h"
#include "game/meta/UIStarReward.h"
#include "game/meta/UIStore.h"
#include "game/screens/level/UIResult.h"
#include "tests/support/BootedGame.h"

namespace {

// Each screen with a video button is put through one cycle: wait for the ready button, start the
// video, skip it, press the greyed button, then wait for the next offer. The fixture supplies a
// desktop activity with short timings and an overlay that draws its adverts, both in place before
// a screen is opened. The screens differ in their buttons and groups, which the parameter table
// supplies, so one test body serves the whole table. The coin balance and the activity's showing
// state tell whether a press had an effect.
class VideoButtonTest : public BootedGameTest {
 protected:
  void SetUp() override {
    BootedGameTest::SetUp();
    DesktopActivity::Settings ads;
    ads.videoReadyDelay = 0.5f;  // ready soon after start; then 4 s after each showing
    ads.videoDuration = 3;
    UseActivity(ads);
    // The overlay is kept across scene loads, so opening a screen does not remove it. It needs the
    // activity set just above, because it takes its pointer here.
    overlay = GameObject::Create("NativeOverlay");
    overlay->DontDestroyOnLoad();
    overlay->AddComponent<DesktopAdOverlay>()->activity = activity;
    Prepare();
  }
  // An unknown name gives false instead of a null dereference, and the test reports it with the
  // screen's name.
  bool Open(std::string_view name) {
    const ScreenCatalog::Entry* entry = ScreenCatalog::Find(name);
    return entry && OpenScreen(*entry);
  }
  // The stand-in advert's skip button, as the player leaves the video early.
  void SkipVideo() {
    GameObject* skip = nullptr;
    // The skip button is searched for again at each check, since it may not exist or be active
    // until the advert shows. The limit of 2 is below the video's length of 3, so the video cannot
    // run to its end during the wait.
    ASSERT_TRUE(fast.RunUntil([&] {
      skip = ui::FindChildObject(*overlay, "NativeOverlayCanvas/NativeOverlay/Cover/Skip");
      return skip && skip->activeInHierarchy();
    }, 2));
    Click(skip);
    // Gives the press time to be handled and the advert to close before the state is read.
    fast.Step(2);
    ASSERT_EQ(activity->showing(), DesktopActivity::Showing::None);
  }

  GameObject* overlay = nullptr;
};

// A screen's video button: the ready variant, and the greyed one shown while no video is ready.
struct VideoButtons {
  const char* screen;  // the catalogue entry that opens it
  // Functions instead of pointers, because the parameter table is built before a test has booted
  // the game. Each call asks for the screen as it is at that moment.
  std::function<GameObject*()> ready;
  std::function<ui::CanvasGroup*()> readyGroup;
  std::function<GameObject*()> greyed;
  std::function<ui::CanvasGroup*()> greyedGroup;
};

// GoogleTest finds this overload by the argument's type and prints the screen name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const VideoButtons& c, std::ostream* os) { *os << c.screen; }

class VideoButtonTable : public VideoButtonTest, public ::testing::WithParamInterface<VideoButtons> {};

TEST_P(VideoButtonTable, AfterASkippedVideoTheGreyedButtonStartsNone) {
  const VideoButtons& c = GetParam();
  ASSERT_TRUE(Open(c.screen)) << c.screen;
  ASSERT_TRUE(fast.RunUntil([&] { return Shown(c.readyGroup()); }, 15)) << "the video is offered once ready";
  // Taken before the press, so that the comparison covers the start of the video as well as the
  // skip.
  int coins = PrefsManager::GetCoin();
  Click(c.ready());
  ASSERT_EQ(activity->showing(), DesktopActivity::Showing::Video);
  SkipVideo();
  EXPECT_EQ(PrefsManager::GetCoin(), coins) << "a skipped video pays nothing";
  // The two groups take turns: after the skip the greyed one must show and the ready one must not.
  ASSERT_TRUE(Shown(c.greyedGroup())) << "greyed while the next video loads";
  EXPECT_FALSE(Shown(c.readyGroup()));
  // Pressed through the pointer like the ready button. A start would show as Video in the check
  // that follows two frames later.
  Click(c.greyed());
  fast.Step(2);
  EXPECT_EQ(activity->showing(), DesktopActivity::Showing::None) << "the greyed button starts no video";
  EXPECT_EQ(PrefsManager::GetCoin(), coins);
  // The next video is ready 4 s after a showing, so 4.5 s leaves half a second to spare.
  fast.RunSeconds(4.5f);
  EXPECT_TRUE(Shown(c.readyGroup())) << "offered again once the next video is ready";
}

// The first string of each row must be a name the screen catalogue knows, since Open looks it up,
// and it also becomes the test's name. The functions follow the field order: ready button, its
// group, greyed button, its group.
INSTANTIATE_TEST_SUITE_P(
    Screens, VideoButtonTable,
    ::testing::Values(
        VideoButtons{"result-win", [] { return UIResult::Get()->DoubleCollectBtn; },
                     [] { return UIResult::Get()->DoubleVideoGroup; }, [] { return UIResult::Get()->DoubleVideoNoBtn; },
                     [] { return UIResult::Get()->DoubleVideoNoGroup; }},
        VideoButtons{"result-lose", [] { return UIResult::Get()->ReviveBtn; },
                     [] { return UIResult::Get()->ReviveVideoGroup; }, [] { return UIResult::Get()->ReviveVideoNoBtn; },
                     [] { return UIResult::Get()->ReviveVideoNoGroup; }},
        VideoButtons{"free-coins", [] { return UIFreeCoin::Get()->FreeVideoBtn; },
                     [] { return UIFreeCoin::Get()->FreeVideoGroup; }, [] { return UIFreeCoin::Get()->FreeVideoNoBtn; },
                     [] { return UIFreeCoin::Get()->FreeVideoNoGroup; }},
        VideoButtons{"star-box", [] { return UIStarReward::Get()->DoubleCollectBtn; },
                     [] { return UIStarReward::Get()->DoubleVideoGroup; },
                     [] { return UIStarReward::Get()->DoubleVideoNoBtn; },
                     [] { return UIStarReward::Get()->DoubleVideoNoGroup; }},
        VideoButtons{"store", [] { return UIStore::Get()->VideoBtn; }, [] { return UIStore::Get()->VideoGroup; },
                     [] { return UIStore::Get()->VideoNoBtn; }, [] { return UIStore::Get()->VideoNoGroup; }}),
    [](const ::testing::TestParamInfo<VideoButtons>& info) {
      std::string name = info.param.screen;
      // GoogleTest accepts letters, digits and underscores in parameter names, so free-coins
      // becomes free_coins.
      for (char& ch : name)
        if (ch == '-') ch = '_';
      return name;
    });

}  // namespace
