/*
 * Drives a vertical scroll view with simulated touches and the wheel, and follows its content's
 * position. The fixture builds one viewport and list, and the tests then drag, wait some frames
 * and read how far the list moved. Offset 0 shows the top of the list and 1600 - 400 = 1200 its
 * bottom. Inertia, elastic ends and clamping are told apart by where the list is during the drag,
 * at release and after it has settled.
 */
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UITest.h"

namespace {

// A 400 x 400 viewport over a 400 x 1600 list whose top starts at the viewport's top.
class ScrollRectTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // Made with an image so that presses on the viewport hit something.
    GameObject* view = Target("View", {400, 400});
    scroll = view->AddComponent<ui::ScrollRect>();
    scroll->horizontal = false;
    GameObject* list = Box("List", {400, 1600}, {0, 0}, view);
    content = &ui::RectTransform::Of(*list);
    // Anchored and pivoted at the top edge, the list has y = 0 when its top meets the viewport's,
    // and y grows as it moves up.
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    Step();
  }
  float Y() const { return content->anchoredPosition().y; }

  ui::ScrollRect* scroll = nullptr;
  ui::RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithTheFinger) {
  // Without inertia the list stays where the finger left it, so the distance can be compared
  // directly.
  scroll->inertia = false;
  Drag(Center(), Center() + glm::vec2(30, 150));
  EXPECT_NEAR(Y(), 150, 1);
  EXPECT_EQ(content->anchoredPosition().x, 0);  // horizontal scrolling is off
}

TEST_F(ScrollRectTest, AFlingCoastsAndSlowsDown) {
  Drag(Center(), Center() + glm::vec2(0, 120), 3);  // fast: 40 pixels a frame
  float released = Y();
  EXPECT_GT(scroll->velocity.y, 500);
  Step(10);
  // Distances over two equal spans of ten frames: the second must be shorter but not zero.
  float early = Y() - released;
  Step(10);
  float later = Y() - released - early;
  EXPECT_GT(early, 20);
  EXPECT_GT(later, 0);
  EXPECT_LT(later, early);
  loop.RunSeconds(5);
  // An exact zero: the speed has to stop, not just keep shrinking.
  EXPECT_EQ(scroll->velocity.y, 0);
}

TEST_F(ScrollRectTest, PulledPastTheEndItStretchesLessThanTheFingerAndSpringsBack) {
  // Pressed by hand instead of through Drag, because the position must be read while the finger is
  // still down.
  Input::PointerDown(Center());
  Step();
  for (int i = 1; i <= 10; ++i) {
    Input::PointerMove(Center() - glm::vec2(0, 20.f * float(i)));
    Step();
  }
  float pulled = Y();
  EXPECT_LT(pulled, -20);
  EXPECT_GT(pulled, -200);  // rubber: less than the 200 pixels the finger went
  Input::PointerUp(Center() - glm::vec2(0, 200));
  Step();
  loop.RunSeconds(2);
  EXPECT_NEAR(Y(), 0, 0.5f);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtTheEnds) {
  scroll->movementType = ui::ScrollRect::MovementType::Clamped;
  Drag(Center(), Center() - glm::vec2(0, 200));
  EXPECT_NEAR(Y(), 0, 1e-3f);
  // Each drag goes up 300 pixels with both ends inside the viewport, so four of them cover the
  // full 1200.
  Drag(Center() - glm::vec2(0, 150), Center() + glm::vec2(0, 150));
  Drag(Center() - glm::vec2(0, 150), Center() + glm::vec2(0, 150));
  Drag(Center() - glm::vec2(0, 150), Center() + glm::vec2(0, 150));
  Drag(Center() - glm::vec2(0, 150), Center() + glm::vec2(0, 150));
  loop.RunSeconds(3);
  EXPECT_NEAR(Y(), 1200, 1e-2f);  // the list's bottom at the viewport's bottom
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
}

TEST_F(ScrollRectTest, NormalizedPositionRunsFromBottomToTop) {
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
  scroll->SetVerticalNormalizedPosition(0.25f);
  // Normalized 1 is the top, so 0.25 leaves (1 - 0.25) * 1200 above the viewport.
  EXPECT_NEAR(Y(), 900, 1e-2f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
}

TEST_F(ScrollRectTest, TheWheelScrollsByTheSensitivity) {
  ui::EventSystem::FeedScroll({0, -2});
  // The pointer has to be over the list for the wheel to reach it. A negative wheel value moves
  // towards the bottom.
  Input::PointerMove(Center());
  Step();
  EXPECT_NEAR(Y(), 2 * scroll->scrollSensitivity, 1e-3f);
}

}  // namespace
