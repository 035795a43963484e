/*
 * Checks how layout groups size and place their children, how a declared tree of elements is built
 * and searched by path, and how a slider turns a drag into values. A test builds boxes under the
 * canvas, sets up a group, then compares child centres with sums written out from sizes, padding
 * and spacing. Positions are read through one helper that forces a layout first, so a changed
 * setting shows in the next expectation. Sizes read directly rely on a layout that has already
 * run.
 */
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UITest.h"

namespace {

class LayoutGroupTest : public UITest {
 protected:
  // Centre of a child relative to the parent's top-left corner (y down), after layout.
  static glm::vec2 FromTopLeft(GameObject* parent, GameObject* child) {
    // Forces the layout so the corners read below reflect the latest settings. Corner 1 is the
    // top-left; corners 0 and 2 are opposite, so their mean is the centre.
    ui::Canvas::ForceUpdateCanvases();
    auto p = ui::RectTransform::Of(*parent).GetWorldCorners();
    auto c = ui::RectTransform::Of(*child).GetWorldCorners();
    glm::vec2 centre = (glm::vec2(c[0]) + glm::vec2(c[2])) / 2.f;
    return {centre.x - p[1].x, p[1].y - centre.y};
  }
};

TEST_F(LayoutGroupTest, ARowPlacesChildrenLeftToRightWithSpacingAndAlignment) {
  GameObject* row = Box("Row", {500, 100});
  auto* group = row->AddComponent<ui::HorizontalLayoutGroup>();
  group->spacing = 10;
  // The first value is the left padding: A's left edge lands at 20, its centre at 70.
  group->padding = {20, 0, 0, 0};
  group->childAlignment = ui::TextAnchor::MiddleLeft;
  GameObject* a = Box("A", {100, 50}, {0, 0}, row);
  GameObject* b = Box("B", {60, 80}, {0, 0}, row);
  // An inactive child takes neither width nor spacing. If it counted, C would sit 70 further
  // right, at 290 instead of 220.
  Box("Hidden", {60, 80}, {0, 0}, row)->SetActive(false);
  GameObject* c = Box("C", {40, 40}, {0, 0}, row);
  EXPECT_EQ(FromTopLeft(row, a), glm::vec2(20 + 50, 50));
  EXPECT_EQ(FromTopLeft(row, b), glm::vec2(20 + 100 + 10 + 30, 50));
  EXPECT_EQ(FromTopLeft(row, c), glm::vec2(20 + 100 + 10 + 60 + 10 + 20, 50));

  group->childAlignment = ui::TextAnchor::LowerRight;
  // C is last, so its right edge meets the row's right edge at 500 and its bottom edge the row's
  // bottom at 100. The left padding has no effect here.
  EXPECT_EQ(FromTopLeft(row, c), glm::vec2(500 - 20, 100 - 20));
}

TEST_F(LayoutGroupTest, AControllingColumnSharesTheSpaceLeftAmongFlexibleChildren) {
  GameObject* column = Box("Column", {200, 400});
  auto* group = column->AddComponent<ui::VerticalLayoutGroup>();
  // With control on, the group overrides the 10 x 10 the children are created with and uses their
  // layout elements instead.
  group->childControlWidth = group->childControlHeight = true;
  group->childForceExpandWidth = true;
  GameObject* header = Box("Header", {10, 10}, {0, 0}, column);
  header->AddComponent<ui::LayoutElement>()->preferredHeight = 100;
  GameObject* body = Box("Body", {10, 10}, {0, 0}, column);
  auto* flexible = body->AddComponent<ui::LayoutElement>();
  flexible->preferredHeight = 50;
  flexible->flexibleHeight = 1;
  EXPECT_EQ(FromTopLeft(column, header), glm::vec2(100, 50));
  // The preferred heights use 100 + 50 of the 400. The remaining 250 go to the body, the one child
  // given a flexible height, making it 300 tall with its centre at 100 + 150.
  EXPECT_EQ(FromTopLeft(column, body), glm::vec2(100, 100 + 150));
  EXPECT_EQ(ui::RectTransform::Of(*body).size(), glm::vec2(200, 300));
}

TEST_F(LayoutGroupTest, AGridFillsRowsFromItsCornerAndAFitterGrowsWithIt) {
  // Three cells need 3 * 100 + 2 * 10 = 320 of the 330, so a fourth wraps. The height of 10 is a
  // placeholder that the fitter replaces.
  GameObject* grid = Box("Grid", {330, 10});
  auto* group = grid->AddComponent<ui::GridLayoutGroup>();
  group->cellSize = {100, 50};
  group->spacing = {10, 5};
  grid->AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  std::vector<GameObject*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(Box("Cell", {1, 1}, {0, 0}, grid));
  EXPECT_EQ(FromTopLeft(grid, cells[0]), glm::vec2(50, 25));
  EXPECT_EQ(FromTopLeft(grid, cells[2]), glm::vec2(50 + 220, 25));
  EXPECT_EQ(FromTopLeft(grid, cells[3]), glm::vec2(50, 25 + 55));
  EXPECT_EQ(ui::RectTransform::Of(*cells[6]).size(), glm::vec2(100, 50));
  // Seven cells at three to a row make three rows, the last holding one cell: 160 in all.
  EXPECT_EQ(ui::RectTransform::Of(*grid).size().y, 3 * 50 + 2 * 5);

  group->startCorner = ui::GridLayoutGroup::Corner::UpperRight;
  // The first cell takes the place the third one had. It is at 270, not 280: the 320-wide block
  // stays at the left and the spare 10 remain on its right.
  EXPECT_EQ(FromTopLeft(grid, cells[0]), glm::vec2(50 + 220, 25));
}

TEST_F(LayoutGroupTest, ALayoutTreeBuildsElementsThatAreFoundByPath) {
  using namespace ui::layout;
  // The calls only describe the tree until Build creates it under the canvas. The names given here
  // are the path segments the lookups below use.
  GameObject* root = Panel("Popup").Stretch().Group(false).Children({
      Picture("Dim").Stretch().Color({0, 0, 0, 0.5f}),
      Panel("Top").At(ui::TextAnchor::UpperCenter, 0, -40).Size(600, 100).Row(20).Children({
          Label("Title", "Level {0}").Size(300, 100),
          Button("Close", "").Size(80, 80),
      }),
      Slider("Bar", "", "").At(ui::TextAnchor::LowerCenter, 0, 100).Size(500, 40),
  }).Build(canvasObject);
  ASSERT_TRUE(ui::FindChild<ui::Text>(*root, "Top/Title"));
  EXPECT_EQ(ui::FindChild<ui::Text>(*root, "Top/Title")->text, "Level {0}");
  // The element exists but carries no Image, which is logged differently from a path that leads
  // nowhere.
  EXPECT_FALSE(ui::FindChild<ui::Image>(*root, "Top/Title"));
  EXPECT_TRUE(log.Contains("Top/Title has no", Log::Level::Error));
  EXPECT_FALSE(ui::FindChildObject(*root, "Top/Missing"));
  EXPECT_TRUE(log.Contains("has no element Top/Missing", Log::Level::Error));

  GameObject* top = ui::FindChildObject(*root, "Top");
  ui::Canvas::ForceUpdateCanvases();
  auto corners = ui::RectTransform::Of(*top).GetWorldCorners();
  EXPECT_EQ(glm::vec2(corners[1]), glm::vec2(60, 1280 - 40));  // top-left of a 600-wide bar
  GameObject* close = ui::FindChildObject(*root, "Top/Close");
  // The row's content is 300 + 20 + 80 = 400 wide, centred in 600, so it starts at 100. Close
  // begins 320 later and its centre is at 460.
  EXPECT_EQ(FromTopLeft(top, close), glm::vec2((600 - 400) / 2 + 320 + 40, 50));

  auto* bar = ui::FindChild<ui::Slider>(*root, "Bar");
  bar->SetValue(0.25f);
  auto* fill = ui::FindChild<ui::RectTransform>(*root, "Bar/Fill Area/Fill");
  ui::Canvas::ForceUpdateCanvases();
  // A quarter of the bar's 500 width.
  EXPECT_EQ(fill->size(), glm::vec2(125, 40));
}

TEST_F(LayoutGroupTest, DraggingASliderSetsItsValueUnderTheFinger) {
  using namespace ui::layout;
  // Centred on the screen, the bar spans x 160 to 560. The press at 260 therefore means 0.25 and
  // the release at 460 means 0.75.
  GameObject* root = Slider("Bar", "", "").Size(400, 40).Build(canvasObject);
  auto* slider = root->GetComponent<ui::Slider>();
  std::vector<float> seen;
  slider->onValueChanged += [&](float v) { seen.push_back(v); };
  Step();
  Drag(Center() + glm::vec2(-100, 0), Center() + glm::vec2(100, 0), 4);
  EXPECT_NEAR(slider->value(), 0.75f, 1e-3f);
  // The first value comes from the press itself; the first move would already give 0.375.
  EXPECT_NEAR(seen.front(), 0.25f, 1e-3f);
  EXPECT_GE(seen.size(), 4u);  // follows every step, not only after the drag threshold
}

}  // namespace
