// The outline's lines between floor and walls belong to the field: they end at the walls' feet
// and at the near and far walls, whatever the screen's shape, while objects keep theirs anywhere.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/field/EdgeEffectDepthNormal.h"
#include "game/field/ItemContainer.h"
#include "game/field/SceneController.h"
#include "game/scene/GameSceneLayout.h"
#include "tests/game/field/FieldFixture.h"

namespace {

// Fixture that compares the box limiting the scenery's lines with the walls as they were actually
// placed, so the expected points move with the screen's shape.
class FieldLinesTest : public FieldTest {
 protected:
  // The bounds themselves count as inside, on all three axes.
  static bool inside(const SceneController::Box& box, glm::vec3 p) {
    return glm::all(glm::greaterThanEqual(p, box.min)) && glm::all(glm::lessThanEqual(p, box.max));
  }
  // A missing child or renderer also gives false, so this helper suits checks that expect true; a
  // wrong path then fails instead of passing unnoticed.
  static bool scenery(const char* path, Transform& root) {
    Transform* t = root.Find(path);
    auto* r = t ? t->gameObject().GetComponent<MeshRenderer>() : nullptr;
    return r && r->scenery;
  }

  // The screen size must be set before BuildField, because the walls are fitted to it while the
  // field is built.
  void CheckOnScreen(int width, int height) {
    Screen::width = width;
    Screen::height = height;
    BuildField(true);
    SceneController* fit = SceneController::Instance();
    ASSERT_TRUE(fit->LeftBorder && fit->RightBorder && fit->TopBorder && fit->BottomBorder);
    const GameSceneLayout& l = GameLayout();
    float half = l.wallThickness / 2, h = l.wallHeight;
    // A border's position is the middle of its wall, so half the thickness towards the field gives
    // the inner face. The same is done in z for the far and near walls below.
    float left = fit->LeftBorder->position().x + half, right = fit->RightBorder->position().x - half;
    float farZ = fit->TopBorder->position().z - half, nearZ = fit->BottomBorder->position().z + half;
    float mid = (farZ + nearZ) / 2;
    SceneController::Box box = fit->FieldLineBox();

    struct Case {
      glm::vec3 point;
      bool kept;
      const char* what;
    };
    // Kept points lie on the floor, 0.05 inside the faces. The rejected ones bound the box from
    // the other side: the point at h / 2 on the far wall means its top must lie below half the
    // wall height, and the one 1.5 in front of the near wall stops it reaching under the
    // collection box.
    for (const Case& c : {Case{{0, 0, mid}, true, "the floor in the middle"},
                          Case{{left + 0.05f, 0, mid}, true, "the floor at the left wall's foot"},
                          Case{{right - 0.05f, 0, mid}, true, "the floor at the right wall's foot"},
                          Case{{0, 0, farZ - 0.05f}, true, "the floor at the far wall's foot"},
                          Case{{0, 0, nearZ + 0.05f}, true, "the floor beside the near wall"},
                          Case{{left - half, h, mid}, false, "the left wall's top"},
                          Case{{right + half, h, mid}, false, "the right wall's top"},
                          Case{{left + 0.05f, h / 2, farZ}, false, "the far wall's face, up its corner"},
                          Case{{0, 0, nearZ - 1.5f}, false, "the floor under the box"}})
      EXPECT_EQ(inside(box, c.point), c.kept) << c.what << " on " << width << "x" << height;

    // The camera's edge effect gets the box before the frame is drawn.
    Camera* cam = Camera::main();
    auto* edges = cam->gameObject().GetComponent<EdgeEffectDepthNormal>();
    if (!edges) edges = cam->gameObject().AddComponent<EdgeEffectDepthNormal>();
    // One frame has to run before the effect holds the box. The comparison is exact, so the bounds
    // must arrive unchanged.
    Step();
    EXPECT_EQ(edges->sceneryClipMin, box.min);
    EXPECT_EQ(edges->sceneryClipMax, box.max);
  }
};

TEST_F(FieldLinesTest, WallLinesAreKeptToTheFieldOnTheReferenceScreen) { CheckOnScreen(720, 1280); }

// The same width with a height of 1600 instead of 1280 gives another view shape, so a box with
// fixed bounds could not be relied on to pass both tests.
TEST_F(FieldLinesTest, WallLinesFollowTheWallsOnATallScreen) { CheckOnScreen(720, 1600); }

TEST_F(FieldLinesTest, FloorAndWallsAreSceneryAndObjectsAreNot) {
  BuildField(true);
  Transform& field = SceneController::Instance()->transform();
  for (const char* piece : {"Floor", "LeftBorder", "RightBorder", "TopBorder"})
    EXPECT_TRUE(scenery(piece, field)) << piece;
  // The near wall hangs under the collection box's transform, not under the field's like the other
  // pieces.
  EXPECT_TRUE(scenery("BottomBorder", ItemContainer::Instance()->transform()));
  ItemBase* item = Put(Kinds(1).front(), {0, 0.5f, 0});
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->gameObject().GetComponent<MeshRenderer>()->scenery);
}

TEST(EdgeLineWidth, LinesWidenInStepWithTallerViews) {
  struct Case {
    int sampleRange;
    float viewHeight, width;
  };
  EdgeEffectDepthNormal edges;
  // From 1280 to 2560 the width doubles from 2 to 4, and a sampleRange of 2 doubles it at 1280. In
  // strict proportion 711 would give about 1.1, but the width there is exactly 1, and a height of
  // 0 still gives 1 instead of no line.
  for (const Case& c : {Case{1, 0, 1}, Case{1, 711, 1}, Case{1, 1280, 2}, Case{1, 2560, 4}, Case{2, 1280, 4}}) {
    edges.sampleRange = c.sampleRange;
    EXPECT_EQ(edges.LineWidth(c.viewHeight), c.width) << c.sampleRange << " at " << c.viewHeight;
  }
}

}  // namespace
