// The pointer on the real field: tap style lifting and sliding, drag style carrying, throwing
// and releasing into the box, carry heights, screen limits and the input gates.
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/flow/GameManager.h"
#include "game/field/FieldLayers.h"
#include "game/field/GameController.h"
#include "game/field/ItemContainer.h"
#include "game/field/ItemManager.h"
#include "tests/game/field/FieldFixture.h"

namespace {

class InputTest : public FieldTest {
 protected:
  // Puts three objects of three different kinds on the field, so nothing here can make a match of
  // three. `a` lies left and `b` right in the same row, far enough apart for the finger to be on
  // one or the other. The field must be built first, since the objects and both instances come
  // from it, and the objects must lie still before their screen points are taken.
  void Build(bool tapStyle) {
    BuildField(tapStyle);
    kinds = Kinds(3);
    a = Put(kinds[0], {-1.2f, 0.5f, 1.5f});
    b = Put(kinds[1], {1.2f, 0.5f, 1.5f});
    Put(kinds[2], {0, 0.5f, 4.f});
    RunSeconds(1.f);  // settle
    StartPlay();
    input = GameController::Instance();
    box = ItemContainer::Instance();
  }
  float H() const { return float(Screen::height); }

  std::vector<std::string> kinds;
  ItemBase *a = nullptr, *b = nullptr;
  GameController* input = nullptr;
  ItemContainer* box = nullptr;
};

TEST_F(InputTest, TapStyleSlidingOntoAnotherObjectLiftsItAndReleaseSendsIt) {
  Build(true);
  Press(ScreenPointOf(a));
  EXPECT_EQ(input->SelectItem, a);
  EXPECT_EQ(a->gameObject().layer(), FieldLayers::ClickSelect);
  Step(10);
  EXPECT_EQ(input->SelectItem, a) << "stays lifted while the finger is on it";
  Move(ScreenPointOf(b));
  EXPECT_EQ(input->SelectItem, b);
  EXPECT_EQ(a->gameObject().layer(), FieldLayers::Item) << "dropped";
  Release(ScreenPointOf(b));
  EXPECT_EQ(input->SelectItem, nullptr);
  // IsContainItem gives the slot of the object in the box, counted from 0, or -1 when it is not
  // there.
  EXPECT_EQ(box->IsContainItem(b), 0);
  EXPECT_EQ(box->IsContainItem(a), -1);
}

TEST_F(InputTest, TapStyleSlidingOffEveryObjectSendsNothing) {
  Build(true);
  Press(ScreenPointOf(a));
  // A point on bare floor, well away from the three objects.
  Move(ScreenPointOf(glm::vec3(-2.5f, 0, -1.5f)));
  EXPECT_EQ(input->SelectItem, nullptr);
  Release(ScreenPointOf(glm::vec3(-2.5f, 0, -1.5f)));
  EXPECT_TRUE(box->CurItemList.empty());
}


TEST_F(InputTest, DragStyleReleaseAboveTheLineThrowsBackWithTheImpulseCapped) {
  Build(false);
  glm::vec2 start = ScreenPointOf(a);
  Press(start);
  ASSERT_EQ(input->SelectItem, a);
  // The height on the screen decides what a release does. The line lies at `Yratio` times the
  // screen height, and 0.7 of the height is on the throwing side of it.
  glm::vec2 high{start.x, 0.7f * H()};
  for (int i = 1; i <= 10; ++i) Move(start + (high - start) * (float(i) / 10));
  // The last move alone sets the throw: 30 pixels to the right, cut to 12. As an impulse that
  // gives a speed of 12 divided by the mass, and the positive x below shows that the direction is
  // kept.
  Move(high + glm::vec2(30, 0));
  Release(high + glm::vec2(30, 0));
  EXPECT_EQ(box->IsContainItem(a), -1);
  EXPECT_EQ(a->gameObject().layer(), FieldLayers::Item);
  Rigidbody* body = a->gameObject().GetComponent<Rigidbody>();
  glm::vec3 v = body->velocity();
  EXPECT_NEAR(glm::length(v), 12 / body->mass(), 1e-3f) << "30 pixels capped at 12";
  EXPECT_GT(v.x, 0);
}

TEST_F(InputTest, DragStyleReleaseAfterHoldingStillGivesNoImpulse) {
  Build(false);
  glm::vec2 start = ScreenPointOf(a);
  Press(start);
  glm::vec2 high{start.x, 0.7f * H()};
  Move(high);
  // Frames without movement use up the last pointer step, so the release finds nothing to throw
  // with, although the object was carried just as high as in the test before.
  Step(5);
  Release(high);
  EXPECT_LT(glm::length(a->gameObject().GetComponent<Rigidbody>()->velocity()), 1e-4f);
}

TEST_F(InputTest, DragStyleReleaseBelowTheLineGoesInTheBox) {
  Build(false);
  glm::vec2 start = ScreenPointOf(a);
  Press(start);
  // Half the height of the line, so clearly on the box's side of it.
  glm::vec2 low{start.x, 0.5f * box->Yratio * H()};
  for (int i = 1; i <= 10; ++i) Move(start + (low - start) * (float(i) / 10));
  Release(low);
  EXPECT_EQ(box->IsContainItem(a), 0);
}

TEST_F(InputTest, AHeldObjectStopsAtTheScreenLimits) {
  Build(false);
  // The upper limit depends on the camera's tilt. At 30 degrees the sine is 0.5, so 12 / 0.5 = 24
  // and the ratio is 1 - 1.8 / 24 = 0.925; straight down it would be 1 - 1.8 / 12 = 0.85.
  EXPECT_NEAR(input->TopLimitRatio, 1 - 1.8f / (12 / std::sin(glm::radians(input->CameraAngleX))), 1e-4f);
  // Points outside the screen on both axes come back on the nearest limit. The side margins are
  // equal, which is why the right limit is the width less the left one.
  glm::vec3 low = input->CalLimitMousePos({-100, -100, 0});
  glm::vec3 high = input->CalLimitMousePos({5000, 5000, 0});
  EXPECT_FLOAT_EQ(low.y, input->BottomLimitRatio * H());
  EXPECT_FLOAT_EQ(high.y, input->TopLimitRatio * H());
  EXPECT_GT(low.x, 0);
  EXPECT_FLOAT_EQ(high.x, float(Screen::width) - low.x);

  glm::vec2 start = ScreenPointOf(a);
  Press(start);
  Move({start.x, input->TopLimitRatio * H()});
  glm::vec3 atLimit = a->transform().position();
  // The finger goes on past the top of the screen, but the object must stay where the limit put
  // it.
  Move({start.x, H() + 200});
  EXPECT_LT(glm::distance(a->transform().position(), atLimit), 1e-3f);
  EXPECT_NEAR(atLimit.y, input->SelectHeight(), 0.05f) << "carried at the carry height";
}

TEST_F(InputTest, PausingWhileDraggingDropsTheObjectOnTheNextFrame) {
  Build(false);
  glm::vec2 start = ScreenPointOf(a);
  Press(start);
  Move(start + glm::vec2(0, 100));
  ASSERT_EQ(a->gameObject().layer(), FieldLayers::SelectItem);
  GameEvents::GamePauseEvent.Invoke();
  // No release is sent: the pause by itself has to end the drag, and it does so when the next
  // frame runs.
  Step();
  EXPECT_EQ(input->SelectItem, nullptr);
  EXPECT_EQ(a->gameObject().layer(), FieldLayers::Item);
  EXPECT_FALSE(input->isDragging);
}

TEST_F(InputTest, TipsBlocksInputForAtMostThreeSeconds) {
  Build(true);
  // Starts the block. The second touch comes after about 2.8 s and is still refused; a further 0.3
  // s carries the time past three seconds. Each refused press is released again, so that the next
  // one counts as a new touch.
  input->SetStopDragTime();
  Press(ScreenPointOf(a));
  EXPECT_EQ(input->SelectItem, nullptr);
  Release(ScreenPointOf(a));
  RunSeconds(2.8f);
  Press(ScreenPointOf(a));
  EXPECT_EQ(input->SelectItem, nullptr);
  Release(ScreenPointOf(a));
  RunSeconds(0.3f);
  EXPECT_TRUE(input->CanDragFlag());
  Press(ScreenPointOf(a));
  EXPECT_EQ(input->SelectItem, a);
}

TEST_F(InputTest, CarryHeightGrowsWithTheLooseObjects) {
  Build(false);
  ItemManager* field = ItemManager::Instance();
  // Both sides of each step: up to 120 objects give 1.6, 121 to 167 give 1.8, and 168 gives 2.0.
  const std::pair<int, float> cases[] = {{120, 1.6f}, {121, 1.8f}, {167, 1.8f}, {168, 2.0f}};
  for (auto [loose, height] : cases) {
    // The same object fills every place, because only the length of the list matters to the
    // height.
    field->EnableList.assign(size_t(loose), a);
    EXPECT_FLOAT_EQ(input->SelectHeight(), height) << loose;
  }
  field->EnableList.assign(60, a);
  EXPECT_FLOAT_EQ(a->GetSelectHeight(), 0.3f);
  field->EnableList.assign(61, a);
  EXPECT_FLOAT_EQ(a->GetSelectHeight(), 0.6f);
  field->EnableList.assign(100, a);
  EXPECT_FLOAT_EQ(a->GetSelectHeight(), 0.9f);
  // The list holds `a` a hundred times by now; it is emptied so that nothing run later goes over
  // those repeats.
  field->EnableList.clear();
}

}  // namespace
