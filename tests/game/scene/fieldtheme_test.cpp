/*
 * Looks up the field colours for each theme's box style and checks that every style has an opaque
 * floor, a wall that differs from it and a floor colour no other theme uses. An unknown style
 * gives no colours.
 */
#include <gtest/gtest.h>

#include "game/data/DataManager.h"
#include "game/scene/FieldTheme.h"
#include "tests/support/TestWorld.h"

namespace {

class FieldThemeTest : public WorldTest {};

TEST_F(FieldThemeTest, EveryThemesBoxStyleHasFieldColoursOfItsOwn) {
  DataManager::InitData();
  auto* themes = DataManager::GetThemeDataList();
  ASSERT_NE(themes, nullptr);
  ASSERT_GE(themes->size(), 8u);
  std::vector<glm::vec4> floors;
  for (ThemeData& theme : *themes) {
    std::optional<FieldColors> colors = FieldColorsOf(theme.mContainer);
    ASSERT_TRUE(colors) << theme.mContainer;
    EXPECT_EQ(colors->floor.a, 1.f);
    EXPECT_NE(colors->floor, colors->wall) << theme.mContainer;
    floors.push_back(colors->floor);
  }
  // std::unique compares neighbours, hence the sort. A floor of (0.5, 0.25, 0.25) gets the key 0.5
  // + 0.5 + 1 = 2.
  std::sort(floors.begin(), floors.end(), [](auto& a, auto& b) { return a.r + a.g * 2 + a.b * 4 < b.r + b.g * 2 + b.b * 4; });
  EXPECT_EQ(std::unique(floors.begin(), floors.end()) - floors.begin(), long(floors.size())) << "each style looks different";
  EXPECT_FALSE(FieldColorsOf("NoSuchBox"));
}

}  // namespace
