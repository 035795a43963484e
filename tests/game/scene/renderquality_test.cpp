// The render settings each quality tier starts the game with.
#include <gtest/gtest.h>

#include "engine/render/RenderSettings.h"
#include "game/platform/QualityManager.h"
#include "game/scene/GameInit.h"

namespace {

// Every test here writes to the one shared settings object, so a copy is kept and put back
// afterwards to keep one test's tier out of the next.
class RenderQualityTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = RenderSettings::Current(); }
  void TearDown() override {
    RenderSettings::Current() = saved_;
    QualityManager::Reset();
  }
  // Clears the last tier before forcing the new one and sets both device flags on each call, so
  // neither carries over. The result refers to the live settings: the next call changes it, so
  // copy it to compare two tiers.
  static const RenderSettings& apply(Quality tier, bool software = false, bool noShadow = false) {
    QualityManager::Reset();
    QualityManager::Override(tier);
    QualityManager::SoftwareRenderer = software;
    QualityManager::IsNoShadow = noShadow;
    GameInit::ApplyQuality();
    return RenderSettings::Current();
  }
  RenderSettings saved_;
};

TEST_F(RenderQualityTest, EachTierCutsWhatItMay) {
  struct Case {
    Quality tier;
    int antiAliasing;
    ShadowQuality shadows;
    bool softShadows;
    TextureResolution textures;
    Lighting lighting;
    bool reducedScale;
    bool keepsUIPicture;
  };
  for (const Case& c : {Case{Quality::Worst, 0, ShadowQuality::Off, true, TextureResolution::Half, Lighting::PerVertex, true, false},
                        Case{Quality::Low, 0, ShadowQuality::Off, true, TextureResolution::Full, Lighting::PerVertex, true, true},
                        Case{Quality::Medium, 4, ShadowQuality::Low, false, TextureResolution::Full, Lighting::PerPixel, false, true},
                        Case{Quality::High, 4, ShadowQuality::Medium, true, TextureResolution::Full, Lighting::PerPixel, false, true}}) {
    const RenderSettings& r = apply(c.tier);
    const char* name = QualityManager::TierName(c.tier);
    EXPECT_EQ(r.antiAliasing, c.antiAliasing) << name;
    EXPECT_EQ(r.shadows, c.shadows) << name;
    // Softness has no effect with shadows off, so the true listed for Worst and Low is not
    // compared.
    if (r.shadows != ShadowQuality::Off) EXPECT_EQ(r.softShadows, c.softShadows) << name;
    EXPECT_EQ(r.textureResolution, c.textures) << name;
    EXPECT_EQ(r.lighting, c.lighting) << name;
    EXPECT_EQ(r.renderScale < 1, c.reducedScale) << name;
    EXPECT_EQ(r.keepUIPicture, c.keepsUIPicture) << name;
    EXPECT_TRUE(r.objectIdsWithColor) << name;
    // With the reducedScale check this holds the scale of Worst and Low between 0.5 and 1 without
    // pinning its exact value.
    EXPECT_GT(r.renderScale, 0.5f) << name << ": the field stays readable";
    EXPECT_GT(r.meshErrorPixels, 0) << name;
    EXPECT_LE(r.meshErrorPixels, 1) << name << ": coarser meshes stay within a pixel";
  }
  EXPECT_EQ(apply(Quality::High).shadowCascades, 2);
  EXPECT_EQ(apply(Quality::Medium).shadowCascades, 0);
}

// Runs all 16 ordered pairs of tiers. A field that one tier sets and another leaves alone would
// keep the first tier's value and differ here.
TEST_F(RenderQualityTest, ATierAppliedAfterAnotherIsTheSameAsOnAFreshStart) {
  for (Quality first : {Quality::Worst, Quality::Low, Quality::Medium, Quality::High})
    for (Quality then : {Quality::Worst, Quality::Low, Quality::Medium, Quality::High}) {
      RenderSettings::Current() = RenderSettings{};
      // A copy, not a reference: the two calls below write to the same object, which would then be
      // compared with itself.
      RenderSettings fresh = apply(then);
      apply(first);
      const RenderSettings& again = apply(then);
      EXPECT_EQ(again.antiAliasing, fresh.antiAliasing) << QualityManager::TierName(first) << " then " << QualityManager::TierName(then);
      EXPECT_EQ(again.shadows, fresh.shadows);
      EXPECT_EQ(again.textureResolution, fresh.textureResolution);
      EXPECT_EQ(again.anisotropicFiltering, fresh.anisotropicFiltering);
      EXPECT_EQ(again.lighting, fresh.lighting);
      EXPECT_EQ(again.renderScale, fresh.renderScale);
      EXPECT_EQ(again.keepUIPicture, fresh.keepUIPicture);
    }
}

TEST_F(RenderQualityTest, ASoftwareRendererDrawsWithoutMultisamplingOnEveryTier) {
  // Worst and Low have no multisampling to lose: the table above gives them 0 and these two 4.
  for (Quality tier : {Quality::Medium, Quality::High}) {
    EXPECT_EQ(apply(tier, true).antiAliasing, 0) << QualityManager::TierName(tier);
    EXPECT_NE(apply(tier, true).shadows, ShadowQuality::Off) << "shadows stay";
  }
  // Medium normally has low shadows, so Off here comes from the flag.
  EXPECT_EQ(apply(Quality::Medium, false, true).shadows, ShadowQuality::Off) << "a device without room for shadows";
}

}  // namespace
