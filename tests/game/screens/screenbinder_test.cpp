/*
 * Checks how ScreenBinder finds the parts of a screen by path, hands out their components and
 * binds taps. The fixture builds a small object tree, and the tests make binders on its root, with
 * or without a folder that is put in front of each path. Taps go through the engine's input, so
 * the click test covers the way from the pointer to the bound callback.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screens/framework/ScreenBinder.h"
#include "tests/game/screens/ScreenFixture.h"

namespace {

// A screen: PopGroup holding a Play button, a Bar and a Title, with a Close button outside it.
class ScreenBinderTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    screen = Sheet("Screen", true);
    pop = Sheet("PopGroup", true, screen);
    bar = GameObject::Create("Bar", pop);
    bar->AddComponent<ui::Slider>();
    title = GameObject::Create("Title", pop);
    title->AddComponent<ui::Text>();
    play = Sheet("Play", true, pop);
    close = GameObject::Create("Close", screen);
    Step();
  }
  // Play covers the screen and lies on top: a tap anywhere is a tap on it.
  void TapPlay() {
    // The press and the release get a frame each, so the engine meets them as two events in order.
    Input::PointerDown({360, 640});
    Step();
    Input::PointerUp({360, 640});
    Step();
  }
  GameObject *screen = nullptr, *pop = nullptr, *play = nullptr, *bar = nullptr, *title = nullptr, *close = nullptr;
};

TEST_F(ScreenBinderTest, FindsPartsByPathInsideItsFolder) {
  ScreenBinder inPop(*screen, "PopGroup/"), whole(*screen);
  struct Case {
    const ScreenBinder& binder;
    const char* path;
    GameObject* found;
  };
  // Close stands in two rows: the whole-screen binder finds it, while the one bound to the folder
  // looks for PopGroup/Close and gets null.
  const Case cases[] = {{inPop, "Play", play}, {inPop, "Bar", bar},     {whole, "PopGroup/Play", play},
                        {whole, "Close", close}, {inPop, "Close", nullptr}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.binder.Object(c.path), c.found) << c.path;
    EXPECT_EQ(c.binder.At(c.path), c.found ? &c.found->transform() : nullptr) << c.path;
  }
  EXPECT_TRUE(log.Contains("PopGroup/Close", Log::Level::Error)) << "a missing part is named in the log";
  EXPECT_EQ(inPop.Text("Title"), title->GetComponent<ui::Text>());
  EXPECT_EQ(inPop.Group("Play"), play->GetComponent<ui::CanvasGroup>());
  // Title itself exists, so the null here comes from the missing CanvasGroup and not from the
  // path.
  EXPECT_EQ(inPop.Group("Title"), nullptr) << "a part without the component asked for";
}

TEST_F(ScreenBinderTest, ABarIsForReadingOnly) {
  // The binder is a temporary; the slider belongs to the game object and outlives it.
  ui::Slider* slider = ScreenBinder(*screen, "PopGroup/").Bar("Bar");
  ASSERT_EQ(slider, bar->GetComponent<ui::Slider>());
  EXPECT_FALSE(slider->interactable);
}

TEST_F(ScreenBinderTest, ATapCallsTheClickBoundLast) {
  ScreenBinder binder(*screen, "PopGroup/");
  int plain = 0;
  GameObject* tapped = nullptr;
  EXPECT_EQ(binder.Button("Play", [&] { ++plain; }), play);
  TapPlay();
  EXPECT_EQ(plain, 1);
  // If the first click were still bound, this second tap would bring plain to 2.
  binder.Button("Play", [&](GameObject* element) { tapped = element; });
  TapPlay();
  EXPECT_EQ(plain, 1) << "binding again replaces the click";
  EXPECT_EQ(tapped, play) << "the click is told which element was tapped";
  EXPECT_EQ(binder.Button("Missing", [&] { ++plain; }), nullptr);
}

}  // namespace
