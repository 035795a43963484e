/*
 * Runs the frame rate counter at fixed frame times and compares its text with the expected
 * reading. Each test resets the engine, builds a loop, adds the counter and lets time pass, then
 * resets again because there is no fixture to do it.
 */
#include "game/platform/ShowFps.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(ShowFpsTest, ShowsFrameTimeAndRateOncePerInterval) {
  struct Case {
    float frameSeconds;
    float interval;
    const char* text;
  };
  for (const Case& c : {Case{1 / 60.f, 1, "16.7ms 60.00FPS"}, Case{1 / 25.f, 1, "40.0ms 25.00FPS"},
                        Case{1 / 30.f, 0.5f, "33.3ms 30.00FPS"}}) {
    SCOPED_TRACE(c.text);
    Engine::Reset();
    HeadlessLoop loop(c.frameSeconds);
    ShowFps* fps = GameObject::Create("Fps")->AddComponent<ShowFps>();
    fps->updateInterval = c.interval;
    loop.RunSeconds(c.interval * 0.9f);
    EXPECT_EQ(fps->FpsText(), "") << "nothing to show before the first interval";
    // The first interval also counts the frame the counter started in; the ones after are exact.
    loop.RunSeconds(c.interval * 2.05f);
    // About 2.95 intervals have passed, so the text comes from the second reading and the third is
    // not due yet.
    EXPECT_EQ(fps->FpsText(), c.text);
  }
  Engine::Reset();
}

TEST(ShowFpsTest, TheOverlayLabelShowsEachReadingAboveTheScreens) {
  Engine::Reset();
  HeadlessLoop loop(1 / 50.f);
  ShowFps* fps = ShowFps::CreateOverlay();
  ASSERT_NE(fps, nullptr);
  loop.Step(1);
  ASSERT_NE(fps->FpsLabel, nullptr) << "the label found on its element";
  EXPECT_EQ(fps->FpsLabel->text, "");
  loop.RunSeconds(3.05f);
  EXPECT_EQ(fps->FpsLabel->text, "20.0ms 50.00FPS");
  // The canvas sits on the topmost ancestor, so its sorting order is read there.
  Transform* top = &fps->transform();
  while (top->parent()) top = top->parent();
  auto* canvas = top->gameObject().GetComponent<ui::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_GE(canvas->sortingOrder, 1000) << "above the screens and the stand-in adverts";
  Engine::Reset();
}

TEST(ShowFpsTest, SlowFramesShowALowRate) {
  Engine::Reset();
  HeadlessLoop loop(1 / 60.f);
  ShowFps* fps = GameObject::Create("Fps")->AddComponent<ShowFps>();
  loop.RunSeconds(1.1f);
  // A second loop drives the same engine with longer frames; 1 / 0.3 gives the expected 3.33
  // frames per second.
  HeadlessLoop slow(0.3f);
  slow.RunSeconds(2.5f);  // one reading mixes both speeds, the next has slow frames only
  EXPECT_EQ(fps->FpsText(), "300.0ms 3.33FPS");
  Engine::Reset();
}

}  // namespace
