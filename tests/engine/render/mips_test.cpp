/*
 * Checks how an image is halved and how its chain of smaller levels is built and goes stale.
 * Halved makes one level, BuildMips stores the whole chain in the image, and MakeMips returns a
 * chain while leaving the stored one alone. The version number ties the stored levels to the
 * pixels, so code that writes pixels directly has to raise it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Image.h"

namespace {

// Sets all four channels, alpha included, to the same value.
Image filled(int w, int h, uint8_t value) {
  Image image(w, h);
  std::fill(image.pixels.begin(), image.pixels.end(), value);
  return image;
}

TEST(MipsTest, EachLevelHalvesTheOneBeforeDownToOnePixel) {
  struct Case {
    int w, h;
    std::vector<std::pair<int, int>> levels;
  };
  // Sides are halved rounding down but never below 1, so 5x3 gives 2x1 and then 1x1. The full-size
  // image is not in the list, which leaves 1x1 with no levels.
  for (const Case& c : {Case{4, 4, {{2, 2}, {1, 1}}}, Case{5, 3, {{2, 1}, {1, 1}}}, Case{1, 8, {{1, 4}, {1, 2}, {1, 1}}},
                        Case{720, 1280, {{360, 640}, {180, 320}, {90, 160}, {45, 80}, {22, 40}, {11, 20}, {5, 10}, {2, 5},
                                         {1, 2}, {1, 1}}},
                        Case{1, 1, {}}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Image image = filled(c.w, c.h, 200);
    image.BuildMips();
    ASSERT_EQ(image.mips.size(), c.levels.size());
    for (size_t i = 0; i < c.levels.size(); ++i) {
      EXPECT_EQ(image.mips[i].width, c.levels[i].first);
      EXPECT_EQ(image.mips[i].height, c.levels[i].second);
      EXPECT_EQ(image.mips[i].pixels.size(), size_t(c.levels[i].first * c.levels[i].second * 4));
      EXPECT_EQ(image.mips[i].at(0, 0)[3], 200);  // an even colour stays even
    }
  }
}

TEST(MipsTest, APixelIsTheMeanOfItsBlockAndAnOddEdgeRepeats) {
  Image image(3, 2);
  const uint8_t reds[2][3] = {{0, 100, 40}, {200, 60, 80}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) image.at(x, y)[0] = reds[y][x];
  Image half = image.Halved();
  ASSERT_EQ(half.width, 1);
  ASSERT_EQ(half.height, 1);
  // This is 90. The third column (40 and 80) stays out; taking it in would give 480 / 6 = 80.
  EXPECT_EQ(half.at(0, 0)[0], (0 + 100 + 200 + 60) / 4);

  Image column(1, 3);
  column.at(0, 0)[1] = 10;
  column.at(0, 1)[1] = 30;
  column.at(0, 2)[1] = 250;
  Image shorter = column.Halved();
  ASSERT_EQ(shorter.height, 1);
  EXPECT_EQ(shorter.at(0, 0)[1], 20);  // the lone column is counted twice, the odd last row dropped
}

TEST(MipsTest, ChangedPixelsMakeTheLevelsStale) {
  Image image = filled(8, 8, 10);
  EXPECT_FALSE(image.HasCurrentMips());
  image.BuildMips();
  EXPECT_TRUE(image.HasCurrentMips());
  image.pixels[0] = 255;
  ++image.version;
  EXPECT_FALSE(image.HasCurrentMips());
  std::vector<Image> fresh = image.MakeMips();
  EXPECT_EQ(fresh.size(), image.mips.size());
  // The first block is now (255 + 10 + 10 + 10) / 4, about 71, against 10 in the stored level.
  EXPECT_GT(fresh[0].at(0, 0)[0], image.mips[0].at(0, 0)[0]);
}

}  // namespace
