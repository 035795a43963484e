/*
 * Checks how pointer input finds its way to UI elements. Each test builds a small scene, calls
 * Step() once so it is in place, then taps, drags or raycasts at offsets from Center() and looks
 * at who received what. Click counts come from listeners, while raycasts show the element actually
 * hit, which need not be the one that handles the click. Groups, masks, canvas order, scrolling
 * and destruction are each set up to change that outcome.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "game/screens/framework/EventTriggerListener.h"
#include "tests/engine/ui/UITest.h"

namespace {

class EventSystemTest : public UITest {
 protected:
  // Counts clicks on an element through its listener.
  int* CountClicks(GameObject* o) {
    // The fixture and the listener's lambda share ownership of the counter, so the returned raw
    // pointer stays readable for the whole test, even after the element and its listener are
    // destroyed.
    auto counter = std::make_shared<int>(0);
    counters.push_back(counter);
    EventTriggerListener::Get(o)->onClick = [counter](GameObject*) { ++*counter; };
    return counter.get();
  }
  std::vector<std::shared_ptr<int>> counters;
};

TEST_F(EventSystemTest, TheTopmostElementTakesTheClick) {
  GameObject* below = Target("Below", {300, 300});
  GameObject* above = Target("Above", {100, 100});
  int* belowClicks = CountClicks(below);
  int* aboveClicks = CountClicks(above);
  Step();
  Tap(Center());
  EXPECT_EQ(*aboveClicks, 1);
  EXPECT_EQ(*belowClicks, 0);
  // The small element reaches 50 units from the centre and the large one 150, so an offset of 120
  // lands on the large one alone.
  Tap(Center() + glm::vec2(120, 0));  // outside the small one
  EXPECT_EQ(*belowClicks, 1);
}

TEST_F(EventSystemTest, ALabelPassesItsClickToTheButtonAboveIt) {
  GameObject* button = Target("Button", {200, 100});
  // The label is a child of the button and has no listener. The raycast still reports the label,
  // so the click has to climb from the hit element to an ancestor that handles it.
  GameObject* label = Target("Label", {200, 100}, {0, 0}, button);
  int* clicks = CountClicks(button);
  Step();
  Tap(Center());
  EXPECT_EQ(ui::EventSystem::Raycast(Center()), label);
  EXPECT_EQ(*clicks, 1);
}

// One row of group settings with the clicks expected on the overlay's button and on the element
// below. Both counts are 0 when the overlay swallows the tap without acting on it.
struct GroupCase {
  const char* name;
  float alpha;
  bool interactable, blocksRaycasts;
  int overlayClicks, belowClicks;
};

TEST_F(EventSystemTest, GroupsDecideWhetherAnOverlayTakesOrPassesThePointer) {
  const GroupCase cases[] = {
      {"shown", 1, true, true, 1, 0},
      {"hidden (alpha 0, both flags off) blocks nothing", 0, false, false, 0, 1},
      {"not interactable still covers what is below", 1, false, true, 0, 0},
      {"not receiving the pointer lets it through", 1, true, false, 0, 1},
      {"invisible but receiving still covers", 0, true, true, 1, 0},
  };
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row needs an empty scene, otherwise elements from the previous row would still lie
    // under the pointer. SetUp() has to follow the reset to rebuild what the fixture provides.
    Engine::Reset();
    SetUp();
    GameObject* below = Target("Below", {400, 400});
    GameObject* overlay = Box("Overlay", {720, 1280});
    auto* group = overlay->AddComponent<ui::CanvasGroup>();
    group->alpha = c.alpha;
    group->interactable = c.interactable;
    group->blocksRaycasts = c.blocksRaycasts;
    // Same size and place as the element below, so a tap at the centre could reach either one and
    // only the group's flags decide.
    GameObject* button = Target("Button", {400, 400}, {0, 0}, overlay);
    int* overlayClicks = CountClicks(button);
    int* belowClicks = CountClicks(below);
    Step();
    Tap(Center());
    EXPECT_EQ(*overlayClicks, c.overlayClicks);
    EXPECT_EQ(*belowClicks, c.belowClicks);
  }
}

TEST_F(EventSystemTest, AnIgnoringGroupStandsAloneUnderAHiddenOne) {
  GameObject* hidden = Box("Hidden", {720, 1280});
  auto* outer = hidden->AddComponent<ui::CanvasGroup>();
  outer->alpha = 0;
  outer->interactable = outer->blocksRaycasts = false;
  GameObject* inner = Target("Inner", {100, 100}, {0, 0}, hidden);
  // Without this flag the outer group's settings would apply to the child too, and the tap would
  // pass through it.
  inner->AddComponent<ui::CanvasGroup>()->ignoreParentGroups = true;
  int* clicks = CountClicks(inner);
  Step();
  Tap(Center());
  EXPECT_EQ(*clicks, 1);
}

TEST_F(EventSystemTest, AMaskClipsHitsToItsRectangle) {
  GameObject* mask = Target("Mask", {200, 200});
  mask->AddComponent<ui::Mask>();
  // The child reaches 300 units to each side but its mask only 100. An offset of 250 is therefore
  // on the child yet clipped, while 50 is inside both.
  GameObject* wide = Target("Wide", {600, 100}, {0, 0}, mask);
  int* clicks = CountClicks(wide);
  Step();
  Tap(Center() + glm::vec2(250, 0));  // on the child, outside the mask
  EXPECT_EQ(*clicks, 0);
  EXPECT_EQ(ui::EventSystem::Raycast(Center() + glm::vec2(250, 0)), nullptr);
  Tap(Center() + glm::vec2(50, 0));
  EXPECT_EQ(*clicks, 1);
}

TEST_F(EventSystemTest, PointerOverUIIsTrueOnlyOverElementsThatTakeHits) {
  GameObject* panel = Target("Panel", {200, 200});
  GameObject* label = Target("Label", {200, 200}, {0, 300});
  // The label spans 200 to 400 units above the centre, clear of the panel, which ends at 100. With
  // its raycast flag off, nothing there takes a hit.
  label->GetComponent<ui::Image>()->raycastTarget = false;
  (void)panel;
  Step();
  Input::PointerMove(Center());
  Step();
  EXPECT_TRUE(ui::EventSystem::IsPointerOverUI());
  Input::PointerMove(Center() + glm::vec2(0, 300));
  Step();
  EXPECT_FALSE(ui::EventSystem::IsPointerOverUI());
}

TEST_F(EventSystemTest, ReleasingOffThePressedElementIsNoClick) {
  GameObject* a = Target("A", {100, 100});
  Target("B", {100, 100}, {0, 300});
  int* clicks = CountClicks(a);
  Step();
  // The press lands on A and the release on B. A click needs both on the same element, so A counts
  // none.
  Drag(Center(), Center() + glm::vec2(0, 300));
  EXPECT_EQ(*clicks, 0);
}

TEST_F(EventSystemTest, DraggingAScrollAreaPastTheThresholdCancelsTheButtonsClick) {
  GameObject* area = Target("Area", {600, 600});
  auto* scroll = area->AddComponent<ui::ScrollRect>();
  // Twice as tall as the area and shifted down by 300, so the top edges meet and there is content
  // left to scroll. The button's offset of +300 cancels the shift and puts it at the screen
  // centre.
  GameObject* content = Box("Content", {600, 1200}, {0, -300}, area);
  scroll->content = &ui::RectTransform::Of(*content);
  scroll->horizontal = false;
  GameObject* button = Target("Button", {300, 300}, {0, 300}, content);
  int* clicks = CountClicks(button);
  std::vector<std::string> seen;
  auto* listener = EventTriggerListener::Get(button);
  listener->onDown = [&](GameObject*) { seen.push_back("down"); };
  listener->onUp = [&](GameObject*) { seen.push_back("up"); };
  Step();

  // Read from the event system so that the distances below stay on the right side of the limit if
  // it is retuned.
  const float threshold = ui::EventSystem::dragThreshold;
  Drag(Center(), Center() + glm::vec2(0, threshold * 0.5f), 2);  // a wobble is still a tap
  EXPECT_EQ(*clicks, 1);
  seen.clear();
  float before = scroll->content->anchoredPosition().y;
  Drag(Center(), Center() + glm::vec2(0, threshold * 4), 4);
  // The count stays at 1 from the earlier tap: the long drag adds no click, although the button
  // still hears both down and up.
  EXPECT_EQ(*clicks, 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "up"}));
  // The drag covers four thresholds, and the content must follow by more than one of them.
  EXPECT_GT(scroll->content->anchoredPosition().y, before + threshold);
}

TEST_F(EventSystemTest, ButtonsSinkWhilePressedAndSpringBack) {
  GameObject* o = Target("Button", {200, 100});
  auto* button = o->AddComponent<ui::Button>();
  int clicks = 0;
  button->onClick += [&] { ++clicks; };
  Step();
  Input::PointerDown(Center());
  // The scale eases towards its target over several frames, so the checks wait for it to settle,
  // here and again after the release.
  Step(10);
  EXPECT_TRUE(button->isPressed());
  EXPECT_NEAR(o->transform().localScale().x, button->pressedScale, 1e-3f);
  EXPECT_EQ(o->GetComponent<ui::Image>()->tint, button->pressedTint);
  Input::PointerUp(Center());
  Step(30);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(o->transform().localScale().x, 1, 1e-3f);
  EXPECT_EQ(o->GetComponent<ui::Image>()->tint, glm::vec4(1));

  // A disabled button ignores the tap, so the count stays at 1, and it shows its disabled tint.
  button->interactable = false;
  Tap(Center());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(o->GetComponent<ui::Image>()->tint, button->disabledTint);
}

TEST_F(EventSystemTest, AnElementDestroyedWhilePressedIsLetGo) {
  GameObject* o = Target("Doomed", {200, 200});
  int* clicks = CountClicks(o);
  Step();
  Input::PointerDown(Center());
  // The press must be processed before the element is destroyed, or there would be no held press
  // to let go of.
  Step();
  GameObject::Destroy(o);
  Step();
  Input::PointerUp(Center());
  Step();
  EXPECT_EQ(*clicks, 0);
  EXPECT_EQ(ui::EventSystem::pointer().pointerPress, nullptr);
}

TEST_F(EventSystemTest, CanvasesAreHitInSortingOrder) {
  GameObject* back = Target("Back", {200, 200});
  GameObject* topCanvas = GameObject::Create("Top");
  topCanvas->AddComponent<ui::Canvas>()->sortingOrder = 10;
  GameObject* front = Target("Front", {200, 200}, {0, 0}, topCanvas);
  // Back's canvas starts above the other one, 20 against 10, and drops below it when set to 0.
  // Creation order alone would not show that sorting decides.
  canvas->sortingOrder = 20;
  Step();
  EXPECT_EQ(ui::EventSystem::Raycast(Center()), back);
  canvas->sortingOrder = 0;
  Step();
  EXPECT_EQ(ui::EventSystem::Raycast(Center()), front);
}

}  // namespace
