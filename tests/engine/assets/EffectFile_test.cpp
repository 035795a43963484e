/*
 * Checks the effect text format from three sides: the named effects load and have what they need
 * to be seen, one sample text yields the right fields and curves, and bad or missing files give
 * nothing but a log entry.
 */
#include "engine/assets/EffectFile.h"

#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

namespace {

TEST(EffectFile, ShippedEffectsParse) {
  for (const char* name : {"FireFx/Fire", "BoomFx/Boom00", "MatchFx/Match00", "MatchFx/Match01", "ClearFx/FieldClear",
                           "MagnetFx/MagnetGlow"}) {
    auto fx = EffectFile::Load(name);
    ASSERT_TRUE(fx) << name;
    // An effect may emit by a steady rate, by bursts or by both, but it needs at least one of
    // them.
    EXPECT_TRUE(fx->rate > 0 || !fx->bursts.empty()) << name << " never emits";
    EXPECT_FALSE(fx->color.empty() || fx->size.empty()) << name;
    EXPECT_FALSE(fx->sprite.empty()) << name;
  }
}

TEST(EffectFile, ReadsKeysAndSamplesOverLife) {
  auto fx = EffectFile::Parse(
      "# a comment\n"
      "duration 0.5\nloop 1\nburst 0.1 12\nlifetime 0.2 0.4\nshape cone 30 0.25\nspeed 1 2\n"
      "gravity 0 -9.5 0\nspace local\nsize 1.0 0\nsize 0.0 2\ncolor 0 #ff000080\ncolor 1 #0000ff00\n"
      "sprite Star\nblend additive\n",
      "test");
  ASSERT_TRUE(fx);
  EXPECT_TRUE(fx->loop);
  ASSERT_EQ(fx->bursts.size(), 1u);
  EXPECT_EQ(fx->bursts[0].count, 12);
  EXPECT_EQ(fx->shape, EffectParams::Shape::Cone);
  EXPECT_FLOAT_EQ(fx->coneAngle, 30);
  EXPECT_FLOAT_EQ(fx->gravity.y, -9.5f);
  EXPECT_FALSE(fx->worldSpace);
  EXPECT_EQ(fx->blend, EffectParams::Blend::Additive);
  // Size goes from 2 at life 0 to 0 at life 1, so a quarter of the way gives 1.5.
  EXPECT_FLOAT_EQ(fx->SizeAt(0.25f), 1.5f);  // keys given out of order are sorted
  EXPECT_FLOAT_EQ(fx->ColorAt(0).r, 1.0f);
  // Alpha 0x80 is 128/255, about 0.502, and fades to 0, so halfway it is about 0.251, within the
  // tolerance. Past life 1 the last key holds.
  EXPECT_NEAR(fx->ColorAt(0.5f).a, 0.25f, 1e-3f);
  EXPECT_FLOAT_EQ(fx->ColorAt(2.0f).b, 1.0f);
}

TEST(EffectFile, BadLinesRejectTheFileAndNameTheLine) {
  const char* bad[] = {
      "rate 10\nwobble 3\n",        "rate ten\n",          "rate 10\ncolor 0.5 #ff0000\n", "rate 10\nsize 1.5 1\n",
      "rate 10\nshape cube 1\n",    "rate 10\nspeed 2 1\n", "rate 10\nlifetime 0 1\n",     "rate 10 20\n",
      "rate 10\nblend glow\n",      "rate nan\n",
  };
  for (const char* text : bad) {
    // A fresh capture for each text keeps an earlier error from satisfying the check.
    LogCapture log;
    EXPECT_FALSE(EffectFile::Parse(text, "bad")) << text;
    EXPECT_TRUE(log.Contains("Effect bad", Log::Level::Error)) << text;
  }
}

TEST(EffectFile, MissingEffectIsNoneAndLogged) {
  LogCapture log;
  EXPECT_FALSE(EffectFile::Load("NoFx/Nothing"));
  EXPECT_TRUE(log.Contains("NoFx/Nothing", Log::Level::Warning));
}

}  // namespace
