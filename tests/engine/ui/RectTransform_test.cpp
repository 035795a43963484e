/*
 * Pins down the geometry of UI elements: anchors, pivots, stretching, scale, rotation, conversion
 * between screen and local points, and the canvas scale. Elements are placed on the 720 x 1280
 * test screen, and their local rect or their world corners are compared with sums worked out by
 * hand. Without a camera, world coordinates equal screen pixels, which lets corners be read as a
 * screen rect. Some tests force a canvas update after a change, while others read at once to show
 * that sizes are worked out on request.
 */
#include <glm/gtc/epsilon.hpp>

#include "engine/core/Resources.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UITest.h"

using ui::Rect;
using ui::RectTransform;

namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3f);
  EXPECT_NEAR(r.y, y, 1e-3f);
  EXPECT_NEAR(r.width, w, 1e-3f);
  EXPECT_NEAR(r.height, h, 1e-3f);
}

// Uses two opposite corners only, so it describes the element correctly as long as it isn't
// rotated.
Rect ScreenRect(const RectTransform& r) {
  auto c = r.GetWorldCorners();
  return Rect::MinMax(glm::vec2(c[0]), glm::vec2(c[2]));
}

class RectTransformTest : public UITest {};

TEST_F(RectTransformTest, PointAnchorsPlaceThePivotAtTheAnchoredPosition) {
  GameObject* o = Box("A", {200, 100});
  auto& r = RectTransform::Of(*o);
  r.SetAnchors({1, 1}, {1, 1});  // top-right corner of the screen
  r.SetPivot({1, 1});
  r.SetAnchoredPosition({-20, -30});
  // The local rect is measured from the pivot. With the pivot at the top-right corner, the whole
  // element lies at negative coordinates.
  ExpectRect(r.rect(), -200, -100, 200, 100);
  ExpectRect(ScreenRect(r), 720 - 20 - 200, 1280 - 30 - 100, 200, 100);
}

TEST_F(RectTransformTest, StretchedAnchorsFollowTheParentWithInsets) {
  GameObject* parent = Box("Parent", {400, 300}, {100, 50});
  GameObject* child = Box("Child", {0, 0}, {0, 0}, parent);
  auto& r = RectTransform::Of(*child);
  // The insets are left, bottom, right, top: 10 + 30 come off the width and 20 + 40 off the
  // height.
  r.Stretch(10, 20, 30, 40);
  // Parent spans x 360+100-200 .. +400, y 640+50-150 .. +300.
  ExpectRect(ScreenRect(r), 260 + 10, 540 + 20, 400 - 40, 300 - 60);

  // The parent grows around its centre at x 460, so its left edge moves from 260 to 160 and the
  // child's left edge follows to 170.
  RectTransform::Of(*parent).SetSizeDelta({600, 300});
  ui::Canvas::ForceUpdateCanvases();
  ExpectRect(ScreenRect(r), 160 + 10, 540 + 20, 600 - 40, 300 - 60);
}

TEST_F(RectTransformTest, AChildKeepsItsAnchoredPositionWhenTheParentResizes) {
  GameObject* parent = Box("Parent", {400, 400});
  GameObject* child = Box("Child", {50, 50}, {0, 0}, parent);
  auto& r = RectTransform::Of(*child);
  r.SetAnchors({0, 0}, {0, 0});  // bottom-left corner of the parent
  // The child's pivot is its centre, so half its size as offset puts its corner exactly in the
  // parent's corner.
  r.SetAnchoredPosition({25, 25});
  RectTransform::Of(*parent).SetSizeDelta({200, 200});
  ui::Canvas::ForceUpdateCanvases();
  EXPECT_EQ(r.anchoredPosition(), glm::vec2(25, 25));
  // The shrunken parent's bottom-left corner is at (260, 540), and the child still sits in it.
  ExpectRect(ScreenRect(r), 360 - 100, 640 - 100, 50, 50);
}

// A stretched element's size comes from the chain of parents above it; asking for it again
// after the chain changed (a new parent, a resized grandparent, a copy elsewhere) must not
// answer the old size.
TEST_F(RectTransformTest, AStretchedElementFollowsANewParentAGrandparentAndACopy) {
  GameObject* narrow = Box("Narrow", {100, 100});
  GameObject* wide = Box("Wide", {300, 200});
  GameObject* middle = Box("Middle", {0, 0}, {0, 0}, narrow);
  RectTransform::Of(*middle).Stretch();
  GameObject* child = Box("Child", {0, 0}, {0, 0}, middle);
  auto& r = RectTransform::Of(*child);
  r.Stretch(10, 10, 10, 10);
  // Middle fills the 100 x 100 box and the child loses 10 on each side, leaving 80 x 80 around a
  // centred pivot.
  ExpectRect(r.rect(), -40, -40, 80, 80);

  // Passing false keeps the local layout values rather than the world position, so middle
  // stretches over its new parent. The child becomes 300 - 20 by 200 - 20, read without forcing an
  // update.
  middle->transform().SetParent(&wide->transform(), false);
  ExpectRect(r.rect(), -140, -90, 280, 180);

  // Neither the child nor its direct parent is touched; only the grandparent changes, and the
  // child's width must still become 480.
  RectTransform::Of(*wide).SetSizeDelta({500, 200});
  ExpectRect(r.rect(), -240, -90, 480, 180);

  // The copy must take its size from the narrow box while the original, checked last, keeps the
  // one it has under the wide box.
  GameObject* copy = Instantiate(middle, &narrow->transform());
  ExpectRect(RectTransform::Of(copy->transform().GetChild(0)->gameObject()).rect(), -40, -40, 80, 80);
  ExpectRect(r.rect(), -240, -90, 480, 180);
}

TEST_F(RectTransformTest, ScaleAndNestingCompose) {
  GameObject* parent = Box("Parent", {400, 400}, {0, 0});
  parent->transform().SetLocalScale(0.5f);
  GameObject* child = Box("Child", {100, 100}, {100, 0}, parent);
  // The parent's scale halves both the child's offset, 100 to 50, and its size, 100 to 50.
  ExpectRect(ScreenRect(RectTransform::Of(*child)), 360 + 50 - 25, 640 - 25, 50, 50);
}

TEST_F(RectTransformTest, ScreenPointsConvertToLocalPointsAndBack) {
  GameObject* o = Box("A", {200, 200}, {100, 100});
  o->transform().SetLocalEulerAngles({0, 0, 90});
  auto& r = RectTransform::Of(*o);
  glm::vec2 local;
  // The element's centre is at (460, 740), so this point lies 50 pixels to the right of it. A null
  // camera means screen points are used as world points.
  ASSERT_TRUE(ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(r, {460 + 50, 740}, nullptr, local));
  // Turned a quarter to the left, the element's +y axis points to the screen's -x.
  EXPECT_NEAR(local.x, 0, 1e-3f);
  EXPECT_NEAR(local.y, -50, 1e-3f);
  // The half extent is 100: 90 pixels from the centre is inside, 110 is outside.
  EXPECT_TRUE(ui::RectTransformUtility::RectangleContainsScreenPoint(r, {460 + 90, 740}));
  EXPECT_FALSE(ui::RectTransformUtility::RectangleContainsScreenPoint(r, {460 + 110, 740}));
  glm::vec2 back = ui::RectTransformUtility::WorldToScreenPoint(nullptr, r.LocalToWorld(local));
  EXPECT_NEAR(back.x, 510, 1e-3f);
  EXPECT_NEAR(back.y, 740, 1e-3f);
}

TEST_F(RectTransformTest, ACameraMapsScreenPointsOntoTheElementsPlane) {
  // A stand-in orthographic camera looking down -z from z = 10, two pixels per unit.
  ui::ScreenCamera camera{[](const glm::vec3& w) { return glm::vec3(w.x * 2, w.y * 2, 10 - w.z); },
                          [](const glm::vec2& s) { return Ray({s / 2.f, 10}, {0, 0, -1}); }};
  // Created without the canvas as parent, so the element lies at the world origin in the plane z =
  // 0.
  GameObject* o = GameObject::Create("World");
  auto& r = RectTransform::Of(*o);
  r.SetSizeDelta({10, 10});
  glm::vec2 local;
  // Screen point (4, 6) becomes a ray from (2, 3, 10) straight down, which meets the element's
  // plane at (2, 3).
  ASSERT_TRUE(ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(r, {4, 6}, &camera, local));
  EXPECT_NEAR(local.x, 2, 1e-4f);
  EXPECT_NEAR(local.y, 3, 1e-4f);
  EXPECT_EQ(ui::RectTransformUtility::WorldToScreenPoint(&camera, {1, 2, 0}), glm::vec2(2, 4));
}

// One screen size with the scale expected for it. A match of 0 follows the width ratio, 1 the
// height ratio, and values between blend the two; expand picks the smaller ratio whatever the
// match.
struct ScaleCase {
  int width, height;
  float match;
  float scale;
  bool expand = false;
};

TEST_F(RectTransformTest, CanvasScalesTheReferenceSizeToTheScreen) {
  // For 1440 x 1280 the ratios to 720 x 1280 are 2 and 1. Blended evenly as powers of two they
  // give 2^0.5, not the plain mean of 1.5. In the last row match asks for the height, 711 / 1280,
  // but expand takes the slightly smaller 399 / 720.
  const ScaleCase cases[] = {
      {720, 1280, 0, 1},          {1080, 1920, 0, 1.5f},  {1080, 2340, 0, 1.5f},
      {1080, 2340, 1, 2340.f / 1280}, {1440, 1280, 0.5f, std::sqrt(2.f)},  // 2^((1 + 0) / 2)
      // Expanding: the smaller ratio, so the reference size fits whole (a wide window fits its height).
      {1080, 2340, 0, 1.5f, true},    {1280, 720, 0, 720.f / 1280, true}, {399, 711, 1, 399.f / 720, true},
  };
  for (const ScaleCase& c : cases) {
    // These are global; the fixture's TearDown sets them back to 720 x 1280.
    Screen::width = c.width;
    Screen::height = c.height;
    canvas->matchWidthOrHeight = c.match;
    canvas->expand = c.expand;
    ui::Canvas::ForceUpdateCanvases();
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match << " expand " << c.expand);
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    glm::vec2 size = canvas->rectTransform().size();
    // The canvas size is in layout units, so multiplying by the scale must give the screen back:
    // 1080 x 2340 at 1.5 is a canvas of 720 x 1560.
    EXPECT_NEAR(size.x * c.scale, c.width, 1e-2f);
    EXPECT_NEAR(size.y * c.scale, c.height, 1e-2f);
    // A full-screen stretch covers the screen at any size.
    ExpectRect(ScreenRect(canvas->rectTransform()), 0, 0, float(c.width), float(c.height));
  }
}

}  // namespace
