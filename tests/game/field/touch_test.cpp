// Where a touch on the field goes, in both play styles: a loose object is taken, the floor
// and the box give nothing, an object covered by another gives the one in front, the
// level-1 lesson admits only its object, and a pause, a prop lesson, the end of the level or
// a pop-up over the field let nothing through.
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameEvents.h"
#include "game/data/ItemData.h"
#include "game/field/FieldLayers.h"
#include "game/field/GameController.h"
#include "game/field/ItemContainer.h"
#include "tests/game/field/FieldFixture.h"

namespace {

enum class Path {
  LooseObject,
  EmptyFloor,
  ObjectInTheBox,
  FullBox,
  CoveredObject,
  LessonsOtherObject,
  LessonsObject,
  Paused,
  PropLesson,
  LevelOver,
  PopUpOverTheField,
};

struct TouchCase {
  Path path;
  const char* name;
};

const TouchCase kTouches[] = {
    {Path::LooseObject, "LooseObject"},
    {Path::EmptyFloor, "EmptyFloor"},
    {Path::ObjectInTheBox, "ObjectInTheBox"},
    {Path::FullBox, "FullBox"},
    {Path::CoveredObject, "CoveredObject"},
    {Path::LessonsOtherObject, "LessonsOtherObject"},
    {Path::LessonsObject, "LessonsObject"},
    {Path::Paused, "Paused"},
    {Path::PropLesson, "PropLesson"},
    {Path::LevelOver, "LevelOver"},
    {Path::PopUpOverTheField, "PopUpOverTheField"},
};

void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.name; }

class TouchTest : public FieldTest, public testing::WithParamInterface<std::tuple<bool, TouchCase>> {
 protected:
  bool TapStyle() const { return std::get<0>(GetParam()); }
  Path Which() const { return std::get<1>(GetParam()).path; }

  void SetUp() override {
    FieldTest::SetUp();
    BuildField(TapStyle());
    kinds = Kinds(11);
    a = Put(kinds[0], {-1.2f, 0.5f, 1.5f});
    b = Put(kinds[1], {1.2f, 0.5f, 1.5f});
    c = Put(kinds[2], {0, 0.5f, 4.f});
    front = Put(kinds[3], {2.2f, 0.5f, 3.5f});
    RunSeconds(1.f);  // settle
    StartPlay();
    input = GameController::Instance();
    box = ItemContainer::Instance();
  }

  // Sets up the case and says where the finger goes down.
  glm::vec2 Prepare() {
    switch (Which()) {
      case Path::LooseObject: return ScreenPointOf(a);
      case Path::EmptyFloor: return ScreenPointOf(glm::vec3(-2.2f, 0, -0.8f));
      case Path::ObjectInTheBox:
        box->SaveContainItem(c);
        RunSeconds(1);
        return ScreenPointOf(c);
      case Path::FullBox:  // seven of a kind each, the last still being checked
        for (int i = 0; i < 7; ++i) box->AddItem(Put(kinds[size_t(4 + i)], {0, 0.5f, -20}), i);
        return ScreenPointOf(a);
      case Path::CoveredObject: {
        // An object held in front of `a` on the camera's line through it.
        glm::vec3 towardsCamera = -Camera::main()->transform().forward();
        Rigidbody* body = front->gameObject().GetComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetIsKinematic(true);
        front->transform().SetPosition(a->transform().position() + towardsCamera * 2.5f);
        Step();
        return ScreenPointOf(a);
      }
      case Path::LessonsOtherObject:
      case Path::LessonsObject:
        input->ToturialFlag = true;
        input->LessonTarget = b;
        return ScreenPointOf(Which() == Path::LessonsObject ? b : a);
      case Path::Paused:
        GameEvents::GamePauseEvent.Invoke();
        return ScreenPointOf(a);
      case Path::PropLesson:
        input->SetPauseState(true);
        return ScreenPointOf(a);
      case Path::LevelOver:
        GameEvents::GameFinishedEvent.Invoke(false, false);
        return ScreenPointOf(a);
      case Path::PopUpOverTheField: {
        GameObject* canvas = GameObject::Create("PopUpCanvas");
        ui::RectTransform::Of(*canvas);
        canvas->AddComponent<ui::Canvas>();
        GameObject* panel = GameObject::Create("Panel", canvas);
        ui::RectTransform::Of(*panel).Stretch();
        panel->AddComponent<ui::Image>();
        Step();
        return ScreenPointOf(a);
      }
    }
    return {};
  }

  // What the touch should take, if anything.
  ItemBase* Expected() const {
    switch (Which()) {
      case Path::LooseObject:
      case Path::FullBox: return a;
      case Path::CoveredObject: return front;
      case Path::LessonsObject: return b;
      default: return nullptr;
    }
  }

  std::vector<std::string> kinds;
  ItemBase *a = nullptr, *b = nullptr, *c = nullptr, *front = nullptr;
  GameController* input = nullptr;
  ItemContainer* box = nullptr;
};

TEST_P(TouchTest, ATouchTakesWhatItShould) {
  glm::vec2 p = Prepare();
  const std::vector<std::string> before = BoxKinds();
  Press(p);
  Step(3);
  ItemBase* taken = input->SelectItem;
  EXPECT_EQ(taken, Expected());
  if (taken) {
    int layer = taken->gameObject().layer();
    EXPECT_EQ(layer, TapStyle() ? FieldLayers::ClickSelect : FieldLayers::SelectItem);
  }
  for (ItemBase* other : {a, b, front})
    if (other != taken) EXPECT_EQ(other->gameObject().layer(), FieldLayers::Item) << other->gameObject().name();

  Release(p);
  RunSeconds(0.5f);
  EXPECT_EQ(input->SelectItem, nullptr);
  // A tap sends what it lifted to the box, unless the box is full; a drag released where it
  // began, high on the screen, throws it back onto the field.
  std::vector<std::string> after = before;
  if (taken && TapStyle() && Which() != Path::FullBox) after.push_back(taken->CurData->ID);
  if (taken && after == before) EXPECT_EQ(taken->gameObject().layer(), FieldLayers::Item) << "back on the field";
  std::sort(after.begin(), after.end());
  std::vector<std::string> inBox = BoxKinds();
  std::sort(inBox.begin(), inBox.end());
  EXPECT_EQ(inBox, after);
  if (Which() == Path::ObjectInTheBox) {
    EXPECT_NE(box->IsContainItem(c), -1) << "an object in the box stays there";
  }
}

INSTANTIATE_TEST_SUITE_P(Touches, TouchTest, testing::Combine(testing::Bool(), testing::ValuesIn(kTouches)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) ? "Tap_" : "Drag_") + std::get<1>(info.param).name;
                         });

// On a slow frame the finger may go down and up between two frames: the tap still counts.
TEST_F(FieldTest, ATapWithinOneFrameSendsTheObject) {
  BuildField(true);
  ItemBase* item = Put(Kinds(1)[0], {0.5f, 0.5f, 1.f});
  RunSeconds(1.f);
  StartPlay();
  glm::vec2 p = ScreenPointOf(item);
  Input::PointerDown(p);
  Input::PointerUp(p);
  Step();
  RunSeconds(0.5f);
  EXPECT_EQ(ItemContainer::Instance()->IsContainItem(item), 0);
  EXPECT_EQ(GameController::Instance()->SelectItem, nullptr);
}

}  // namespace
