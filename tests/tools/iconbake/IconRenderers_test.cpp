// Both ways of drawing an icon: the CPU fallback on its own, and agreeing with the GL renderer
// about where the model is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/ModelFile.h"
#include "tools/iconbake/IconBake.h"
#include "tools/iconbake/IconFinish.h"

namespace {

// A model that fails to load is reported and replaced by an empty one, so the caller runs on
// without dereferencing null.
ModelAsset Kind(const std::string& resName) {
  auto model = ModelFile::Load(std::string(TRIO_BUILT_ASSETS) + "/Models/Items/" + resName + ".mdl");
  EXPECT_TRUE(model) << resName;
  return model ? *model : ModelAsset{};
}

IconPose DefaultPose() { return PoseFromShowcase("0#0#0", "100"); }

// Pixels covered in one icon and not the other, over pixels covered in either.
float SilhouetteMismatch(const Image& a, const Image& b) {
  // Index 3 and steps of 4 visit the alpha byte of each pixel. With 100 pixels covered in one icon
  // and 80 of the same in the other, one is 20 and either is 100, a mismatch of 0.2. Both images
  // must have the same size, since a's length bounds the walk through b. Two blank icons give 1,
  // the worst value, so they can't pass as agreeing.
  int either = 0, one = 0;
  for (size_t i = 3; i < a.pixels.size(); i += 4) {
    bool inA = a.pixels[i] > 127, inB = b.pixels[i] > 127;
    either += inA || inB;
    one += inA != inB;
  }
  return either ? float(one) / float(either) : 1;
}

}  // namespace

TEST(IconRenderers, CpuFallbackDrawsDistinctFramedIcons) {
  auto cpu = MakeCpuIconRenderer();
  Image star = DrawFinishedIcon(*cpu, Kind("StarRed"), DefaultPose());
  Image car = DrawFinishedIcon(*cpu, Kind("ToyCarRed"), DefaultPose());
  ASSERT_EQ(star.width, kIconPixels);
  ASSERT_EQ(star.height, kIconPixels);
  EXPECT_GT(Coverage(star), 0.15f);
  EXPECT_GT(Coverage(car), 0.15f);
  // Catches a renderer that draws the same shape whatever model it is given.
  EXPECT_GT(SilhouetteMismatch(star, car), 0.2f);
  // Framed with a margin: the border rows and columns stay clear.
  for (int i = 0; i < kIconPixels; ++i) {
    EXPECT_EQ(star.at(i, 0)[3], 0);
    EXPECT_EQ(star.at(0, i)[3], 0);
    EXPECT_EQ(star.at(i, kIconPixels - 1)[3], 0);
    EXPECT_EQ(star.at(kIconPixels - 1, i)[3], 0);
  }
}

TEST(IconRenderers, GlAndCpuAgreeOnTheSilhouette) {
  auto gpu = MakeGpuIconRenderer(2 * kIconPixels);
  if (!gpu) GTEST_SKIP() << "no GL context on this machine";
  auto cpu = MakeCpuIconRenderer();
  for (const char* kind : {"ToyCarRed", "Banana", "Cat"}) {
    ModelAsset model = Kind(kind);
    Image onGpu = DrawFinishedIcon(*gpu, model, DefaultPose());
    Image onCpu = DrawFinishedIcon(*cpu, model, DefaultPose());
    EXPECT_GT(Coverage(onGpu), 0.1f) << kind;
    // Two rasterisers may disagree along the outline, so up to 12 percent of the joint area may
    // differ.
    EXPECT_LT(SilhouetteMismatch(onGpu, onCpu), 0.12f) << kind;
  }
}

TEST(IconRenderers, BakeDrawsOnlyWhatChanged) {
  auto dir = std::filesystem::temp_directory_path() / "trioheap-iconbake-test";
  // Pictures left by an interrupted run could be kept by the first bake and spoil its count of one
  // drawn.
  std::filesystem::remove_all(dir);
  auto cpu = MakeCpuIconRenderer();
  IconJob apple{"icon_AppleGreen", kItemsAtlas, "AppleGreen", "0#0#0/100", DefaultPose()};
  IconJob sold = apple;
  sold.name = "icon_GreenApple";
  sold.atlas = kStoreAtlas;
  std::vector<IconJob> jobs{apple, sold};
  std::string list = (dir / "icons.csv").string();

  // The CPU renderer fills both renderer arguments, so the test needs no GL context.
  IconBakeResult first = BakeIcons(jobs, TRIO_BUILT_ASSETS, dir.string(), list, *cpu, *cpu);
  EXPECT_TRUE(first.ok);
  EXPECT_EQ(first.drawn, 1);  // the store entry reuses the kind's picture
  std::ifstream lines(list);
  std::string a, b;
  std::getline(lines, a);
  std::getline(lines, b);
  std::string picture = (dir / "icon_AppleGreen.png").string();
  // A line holds the icon's name, its atlas and its picture. Both lines end in the first job's
  // file, although the second job has its own name and atlas.
  EXPECT_EQ(a, "icon_AppleGreen,Atlas/Items," + picture);
  EXPECT_EQ(b, "icon_GreenApple,Atlas/Match," + picture);
  EXPECT_TRUE(Image::LoadPng(picture));

  IconBakeResult again = BakeIcons(jobs, TRIO_BUILT_ASSETS, dir.string(), list, *cpu, *cpu);
  EXPECT_EQ(again.drawn, 0);
  // Pictures are counted here, not jobs: two jobs share one, so kept is 1.
  EXPECT_EQ(again.kept, 1);

  // The pose is held twice, as text and in parsed form, so both are changed together.
  jobs[0].poseText = "0#90#0/100";
  jobs[0].pose = PoseFromShowcase("0#90#0", "100");
  IconBakeResult turned = BakeIcons(jobs, TRIO_BUILT_ASSETS, dir.string(), list, *cpu, *cpu);
  EXPECT_EQ(turned.drawn, 1);
  std::filesystem::remove_all(dir);
}
