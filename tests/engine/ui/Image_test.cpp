/*
 * Checks the geometry that UI images put into the draw list, along with the atlases and fonts they
 * draw from. Most tests build an image, call Step() and read ui::CurrentDrawList(), measuring
 * covered area and centroid where the exact triangles don't matter and single vertices or commands
 * where they do. Expected positions are in pixels around a centre of (360, 640), with y pointing
 * up. Atlas tests parse small text descriptions and watch the log for warnings about bad input.
 */
#include <cmath>

#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/ui/Font.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui/UITest.h"

namespace {

// The area the draw list's triangles cover, in square pixels.
float CoveredArea(const UIDrawList& list) {
  float area = 0;
  for (size_t i = 0; i + 2 < list.indices.size(); i += 3) {
    glm::vec2 a = list.vertices[list.indices[i]].position, b = list.vertices[list.indices[i + 1]].position,
              c = list.vertices[list.indices[i + 2]].position;
    // Half the absolute cross product of two edges is a triangle's area. Taking the absolute value
    // makes winding irrelevant, but overlapping triangles count twice.
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

// Averages the triangles' centroids weighted by their areas, so the result does not depend on how
// a shape is cut up. With no area it returns (0, 0) instead of dividing by zero.
glm::vec2 Centroid(const UIDrawList& list) {
  glm::vec2 sum{0};
  float area = 0;
  for (size_t i = 0; i + 2 < list.indices.size(); i += 3) {
    glm::vec2 a = list.vertices[list.indices[i]].position, b = list.vertices[list.indices[i + 1]].position,
              c = list.vertices[list.indices[i + 2]].position;
    float w = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    sum += (a + b + c) / 3.f * w;
    area += w;
  }
  return area > 0 ? sum / area : sum;
}

class ImageTest : public UITest {
 protected:
  // Builds a 200 x 100 filled image at the centre. The origin is a plain int because its meaning
  // depends on the fill method.
  ui::Image* Filled(ui::FillMethod method, int origin, float amount, bool clockwise = true) {
    GameObject* o = Box("Fill", {200, 100});
    auto* image = o->AddComponent<ui::Image>();
    image->type = ui::ImageType::Filled;
    image->fillMethod = method;
    image->fillOrigin = origin;
    image->fillAmount = amount;
    image->fillClockwise = clockwise;
    return image;
  }
};

// One fill setting with the share it should cover and the side it should lean to. The area alone
// would not catch a fill that starts from the wrong edge or turns the wrong way.
struct FillCase {
  const char* name;
  ui::FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  float area;       // share of the rectangle
  glm::vec2 side;   // sign of the centroid's offset from the centre (0: on the centre line)
};

TEST_F(ImageTest, FilledImagesCoverTheFilledShareFromTheirOrigin) {
  using M = ui::FillMethod;
  // For example, a quarter from the right covers 50 x 100 = 5000 square pixels with its centroid
  // 75 to the right of the centre, hence an area of 0.25 and a side of {1, 0}.
  const FillCase cases[] = {
      {"horizontal half from the left", M::Horizontal, 0, true, 0.5f, 0.5f, {-1, 0}},
      {"horizontal quarter from the right", M::Horizontal, 1, true, 0.25f, 0.25f, {1, 0}},
      {"vertical half from the top", M::Vertical, 1, true, 0.5f, 0.5f, {0, 1}},
      {"radial 360 quarter clockwise from the bottom", M::Radial360, 0, true, 0.25f, 0.25f, {-1, -1}},
      {"radial 360 quarter counter-clockwise from the bottom", M::Radial360, 0, false, 0.25f, 0.25f, {1, -1}},
      {"radial 360 half from the top", M::Radial360, 2, true, 0.5f, 0.5f, {1, 0}},
      {"radial 180 half from the bottom", M::Radial180, 0, true, 0.5f, 0.5f, {-1, 0}},
      // Half the angle of a 2:1 rectangle's corner is the triangle up to the top edge's middle.
      {"radial 90 half from the bottom-left", M::Radial90, 0, true, 0.5f, 0.25f, {-1, 1}},
      {"nothing at zero", M::Radial360, 0, true, 0, 0, {0, 0}},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Reset();
    SetUp();
    Filled(c.method, c.origin, c.amount, c.clockwise);
    Step();
    const UIDrawList& list = ui::CurrentDrawList();
    EXPECT_NEAR(CoveredArea(list), 200 * 100 * c.area, 1);
    // An empty fill has no centroid to compare: Centroid() would return (0, 0), far from the
    // centre of the screen.
    if (c.area == 0) continue;
    glm::vec2 offset = Centroid(list) - Center();
    for (int i = 0; i < 2; ++i) {
      // A zero side demands a centroid within half a pixel of the centre line. Otherwise the
      // offset must have the given sign and exceed one pixel.
      if (c.side[i] == 0)
        EXPECT_NEAR(offset[i], 0, 0.5f);
      else
        EXPECT_GT(offset[i] * c.side[i], 1);
    }
  }
}

TEST_F(ImageTest, Radial90ClockwiseStartsAtTheVerticalEdge) {
  // A tenth of 90 degrees is 9 degrees, which over the height of 100 spreads about 16 pixels from
  // the left edge, within the 20 allowed below. Starting at the bottom edge instead would reach
  // far past that.
  Filled(ui::FillMethod::Radial90, int(ui::Origin90::BottomLeft), 0.1f);
  Step();
  // A thin wedge from the bottom-left corner along the left edge: all of it near x = left.
  for (const UIVertex& v : ui::CurrentDrawList().vertices) EXPECT_LT(v.position.x, 360 - 100 + 20);
}

TEST_F(ImageTest, SlicedImagesKeepTheirBordersAndShrinkThemWhenTooSmall) {
  auto texture = std::make_shared<Image>(64, 64);
  auto atlas = ui::SpriteAtlas::Parse(texture, "panel 0 0 64 64 16 16 16 16\n");
  GameObject* o = Box("Panel", {300, 100});
  auto* image = o->AddComponent<ui::Image>();
  image->sprite = atlas->GetSprite("panel");
  image->type = ui::ImageType::Sliced;
  Step();
  const UIDrawList& list = ui::CurrentDrawList();
  // Nine pieces, each a quad of two triangles with six indices.
  ASSERT_EQ(list.indices.size(), 9u * 6u);
  EXPECT_NEAR(CoveredArea(list), 300 * 100, 1e-2f);
  // The bottom-left corner piece is 16 x 16 pixels and shows the sprite's bottom-left 16 x 16.
  const UIVertex& corner = list.vertices[2];
  EXPECT_EQ(corner.position, glm::vec2(360 - 150 + 16, 640 - 50 + 16));
  EXPECT_NEAR(corner.uv.x, 16.f / 64, 1e-6f);
  EXPECT_NEAR(corner.uv.y, 48.f / 64, 1e-6f);  // v counts down from the atlas's top row

  // The side borders need 16 + 16 = 32 pixels but only 20 are there, so each shrinks to 10 and the
  // left piece ends exactly at the centre, x = 360.
  ui::RectTransform::Of(*o).SetSizeDelta({20, 100});  // narrower than both side borders
  Step();
  EXPECT_EQ(ui::CurrentDrawList().vertices[2].position.x, 360 - 10 + 10);
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInsideTheRectangle) {
  auto atlas = ui::SpriteAtlas::Parse(std::make_shared<Image>(100, 50), "wide 0 0 100 50 0 0 0 0\n");
  GameObject* o = Box("Icon", {200, 200});
  auto* image = o->AddComponent<ui::Image>();
  image->sprite = atlas->GetSprite("wide");
  image->preserveAspect = true;
  Step();
  // The 100 x 50 sprite grows by 2 until its width fills the square, giving 200 x 100.
  EXPECT_NEAR(CoveredArea(ui::CurrentDrawList()), 200 * 100, 1e-2f);
}

TEST_F(ImageTest, AtlasLinesGiveRectsBordersAndPivots) {
  auto texture = std::make_shared<Image>(256, 128);
  auto atlas = ui::SpriteAtlas::Parse(texture,
                                      "# name x y w h L B R T\n"
                                      "\n"
                                      "common_bg 0 0 128 128 40 40 40 40\n"
                                      "star 128 0 64 32 0 0 0 0 0.5 0.25\n"
                                      "broken 1 2 3\n");
  EXPECT_EQ(atlas->spriteCount(), 2u);
  EXPECT_TRUE(log.Contains("line 5", Log::Level::Warning));
  auto star = atlas->GetSprite("star");
  ASSERT_TRUE(star);
  EXPECT_EQ(star->rect, glm::vec4(128, 0, 64, 32));
  EXPECT_EQ(star->pivot, glm::vec2(0.5f, 0.25f));
  // Ordered left, bottom, right, top: 128/256, 32/128, 192/256 and 0/128. Bottom is larger than
  // top because v grows downwards from the atlas's top row.
  EXPECT_EQ(star->uv(), glm::vec4(0.5f, 0.25f, 0.75f, 0));
  EXPECT_EQ(atlas->GetSprite("common_bg")->border, glm::vec4(40));
  EXPECT_EQ(atlas->GetSprite("missing"), nullptr);
  EXPECT_TRUE(log.Contains("no sprite missing", Log::Level::Warning));
}

TEST_F(ImageTest, AMissingAtlasIsLoggedAndGivesNone) {
  EXPECT_EQ(Resources::Load<ui::SpriteAtlas>("Atlas/NoSuchAtlas"), nullptr);
  EXPECT_TRUE(log.Contains("Atlas/NoSuchAtlas", Log::Level::Warning));
}

TEST_F(ImageTest, GroupAlphaFadesVerticesAndMasksClipCommands) {
  GameObject* group = Box("Group", {720, 1280});
  group->AddComponent<ui::CanvasGroup>()->alpha = 0.5f;
  GameObject* o = Target("Image", {100, 100}, {0, 0}, group);
  o->GetComponent<ui::Image>()->color = {1, 0, 0, 0.8f};
  o->AddComponent<ui::Mask>();
  Target("Inside", {300, 50}, {0, 0}, o);
  Step();
  const UIDrawList& list = ui::CurrentDrawList();
  ASSERT_EQ(list.commands.size(), 2u);
  // The image's own alpha times the group's: 0.8 * 0.5 = 0.4.
  EXPECT_NEAR(list.vertices[0].color.a, 0.4f, 1e-6f);
  // The mask clips its children but not the image it sits on, so the two need separate commands.
  EXPECT_FALSE(list.commands[0].clip);
  EXPECT_TRUE(list.commands[1].clip);
  // Left, bottom, width and height of the masking image: 360 - 50, 640 - 50, then its 100 x 100
  // size. The child's width of 300 plays no part.
  EXPECT_EQ(list.commands[1].clipRect, glm::ivec4(310, 590, 100, 100));
}

}  // namespace

namespace {

TEST(BuiltUiAssets, TheGamesAtlasesAndFontsLoadByResourcePath) {
  Engine::Reset();
  // Only the Match atlas is probed. Once it exists the others are expected too, and any that fails
  // to load fails the test.
  if (!Files::FindAsset("Atlas/Match", {".png"})) GTEST_SKIP() << "atlases not built";
  for (const char* path : {"Atlas/Match", "Atlas/Theme", "Atlas/GameRoom", "Atlas/Loading"}) {
    SCOPED_TRACE(path);
    auto* atlas = Resources::Load<ui::SpriteAtlas>(path);
    ASSERT_TRUE(atlas);
    EXPECT_GT(atlas->spriteCount(), 0u);
  }
  for (const char* path : {"Fonts/Fredoka-SemiBold", "Fonts/MPLUSRounded1c-Bold", "Fonts/NotoSansCJKkr-Regular-Subset"}) {
    SCOPED_TRACE(path);
    auto* font = Resources::Load<ui::Font>(path);
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->HasGlyph(U'7'));
  }
}

}  // namespace

TEST_F(ImageTest, AGraphicsMaterialTravelsWithItsOwnDrawCommand) {
  auto spotlight = std::make_shared<Material>("UI/Spotlight");
  GameObject* plain = Box("Plain", {100, 100});
  plain->AddComponent<ui::Image>();
  GameObject* dim = Box("Dim", {200, 200});
  // Placed between two images without a material. Those two could share a command, but merging
  // them would change the order in which the three are drawn.
  dim->AddComponent<ui::Image>()->material = spotlight;
  GameObject* after = Box("After", {100, 100});
  after->AddComponent<ui::Image>();
  Step();
  const UIDrawList& list = ui::CurrentDrawList();
  ASSERT_EQ(list.commands.size(), 3u) << "the material keeps the plain images on either side apart";
  EXPECT_EQ(list.commands[0].material, nullptr);
  EXPECT_EQ(list.commands[1].material, spotlight);
  // The command also carries its canvas's scale factor.
  EXPECT_FLOAT_EQ(list.commands[1].unitScale, canvas->scaleFactor());
  EXPECT_EQ(list.commands[2].material, nullptr);
}
