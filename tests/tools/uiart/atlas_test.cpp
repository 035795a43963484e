/*
 * Checks the art the build produced, not the code that packs it. The atlases are loaded once into
 * a shared map, and the fixture's tests then read it for required names, placement, overlap,
 * nine-slice borders and solid centres. The theme backgrounds are single pictures, so their test
 * loads each one itself and needs no fixture. The built assets have to exist before this runs.
 */
#include <gtest/gtest.h>

#include "BuiltAtlas.h"

namespace {

const char* const kAtlases[] = {"Atlas/Match", "Atlas/Theme", "Atlas/GameRoom", "Atlas/Loading"};

// The atlas of a row has to be one of kAtlases, because it is looked up with map::at, which throws
// on an unknown key.
struct Required {
  const char* atlas;
  const char* name;
};

// Sprite names the game's code asks for by name.
const Required kRequired[] = {
    {"Atlas/Match", "game_refresh"},         {"Atlas/Match", "game_tips"},
    {"Atlas/Match", "game_suspend"},         {"Atlas/Match", "game_mixing"},
    {"Atlas/Match", "game_nice_good"},       {"Atlas/Match", "game_nice_great"},
    {"Atlas/Match", "game_nice_excellent"},  {"Atlas/Match", "game_nice_awesome"},
    {"Atlas/Match", "game_nice_amazing"},    {"Atlas/Match", "game_nice_spectacular"},
    {"Atlas/Match", "game_nice_extraordinary"}, {"Atlas/Match", "game_nice_unbelievable"},
    {"Atlas/Match", "prop_select_xitieshi"}, {"Atlas/Match", "prop_select_clock2"},
    {"Atlas/Match", "prop_select_mofabang"}, {"Atlas/Match", "clear_gold_l"},
    {"Atlas/Match", "common_green_btn_m0"},  {"Atlas/Match", "common_orange_btn_m"},
    {"Atlas/Match", "shop_btn_s"},           {"Atlas/Match", "daily_gift_yellow0"},
    {"Atlas/Match", "daily_gift_yellow1"},   {"Atlas/Match", "daily_gift_green0"},
    {"Atlas/Match", "daily_gift_green1"},    {"Atlas/Match", "daily_gift_red0"},
    {"Atlas/Match", "daily_gift_red1"},
    // Background extras: crab and flower frames, space and night particles.
    {"Atlas/Theme", "bg_crab_walk_0"},       {"Atlas/Theme", "bg_crab_wave_3"},
    {"Atlas/Theme", "bg_flower_0"},          {"Atlas/Theme", "bg_blossom_3"},
    {"Atlas/Theme", "fx_space_star"},        {"Atlas/Theme", "fx_night_firefly"},
    // The loading screen, drawn in the first frame from its own small atlas.
    {"Atlas/Loading", "logo_title"},         {"Atlas/Loading", "logo_title_ja"},
    {"Atlas/Loading", "logo_title_ko"},      {"Atlas/Loading", "loading_bar_frame"},
    {"Atlas/Loading", "loading_bar_fill"},
};

class BuiltAtlases : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so the pictures are not decoded again for each
  // test. The tests share the map and must not change it.
  static void SetUpTestSuite() {
    for (const char* name : kAtlases) {
      auto atlas = LoadBuiltAtlas(name);
      ASSERT_TRUE(atlas) << name << " was not built or its rect file is malformed";
      atlases_[name] = std::move(*atlas);
    }
  }
  static std::map<std::string, BuiltAtlas> atlases_;
};
std::map<std::string, BuiltAtlas> BuiltAtlases::atlases_;

TEST_F(BuiltAtlases, EverySpriteTheGameNamesIsThereAndVisible) {
  for (const Required& r : kRequired) {
    const BuiltAtlas& atlas = atlases_.at(r.atlas);
    auto it = atlas.byName.find(r.name);
    ASSERT_NE(it, atlas.byName.end()) << r.name << " missing from " << r.atlas;
    const AtlasRect& s = it->second;
    // The limits catch a sprite that was packed as a speck or at an oversized resolution, which a
    // lookup by name would not notice.
    EXPECT_GE(s.w, 24) << r.name;
    EXPECT_GE(s.h, 24) << r.name;
    EXPECT_LE(s.w, 1024) << r.name;
    EXPECT_LE(s.h, 1024) << r.name;
  }
}

TEST_F(BuiltAtlases, SpritesLieInsideThePictureDoNotOverlapAndAreNotBlank) {
  for (const auto& [name, atlas] : atlases_) {
    // Without this an atlas with no rects would pass, since the loops below would have nothing to
    // check.
    ASSERT_FALSE(atlas.rects.empty()) << name;
    for (size_t i = 0; i < atlas.rects.size(); ++i) {
      const AtlasRect& a = atlas.rects[i];
      // This has to be an ASSERT: MaxAlpha reads every pixel of the rect, so the rect must be
      // known to lie inside the picture first.
      ASSERT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= atlas.picture.width && a.y + a.h <= atlas.picture.height)
          << a.name << " lies outside " << name;
      // Half opacity at least somewhere: the dimming panel is the faintest sprite on purpose.
      EXPECT_GT(MaxAlpha(atlas.picture, a), 128) << a.name << " in " << name << " is blank";
      // Starting at i + 1 compares each pair once and never a sprite with itself.
      for (size_t j = i + 1; j < atlas.rects.size(); ++j) {
        const AtlasRect& b = atlas.rects[j];
        // Right and bottom edges are exclusive, so touching sprites count as apart: x 0 with width
        // 10 ends where a neighbour at x 10 begins.
        bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
        EXPECT_TRUE(apart) << a.name << " overlaps " << b.name << " in " << name;
      }
    }
  }
}

TEST_F(BuiltAtlases, NineSliceBordersFitInsideTheirSprites) {
  int sliced = 0;
  for (const auto& [name, atlas] : atlases_)
    for (const AtlasRect& s : atlas.rects) {
      EXPECT_TRUE(s.left >= 0 && s.right >= 0 && s.top >= 0 && s.bottom >= 0) << s.name;
      // The comparison is strict because the middle needs at least one pixel: borders of 20 and 20
      // fail in a sprite 40 wide and pass in one 41 wide.
      EXPECT_LT(s.left + s.right, s.w) << s.name << " leaves no middle column to stretch";
      EXPECT_LT(s.top + s.bottom, s.h) << s.name << " leaves no middle row to stretch";
      // The comparison adds 1 for a sprite with any border, so the final check can tell that
      // borders survived the build at all.
      sliced += (s.left + s.right + s.top + s.bottom) > 0;
    }
  EXPECT_GT(sliced, 0) << "no nine-sliced sprite at all: borders were lost on the way";
}

// A stretched nine-slice piece must not have see-through holes along its middle row and column.
TEST_F(BuiltAtlases, StretchedPartsOfPanelsAndButtonsAreSolid) {
  const BuiltAtlas& match = atlases_.at("Atlas/Match");
  for (const char* name : {"common_green_btn_m0", "common_orange_btn_m", "panel_popup", "bar_frame"}) {
    const AtlasRect& s = match.byName.at(name);
    // Probes the centre of the stretched middle, not of the sprite. With x 100, width 60, left 20
    // and right 10 the middle is 30 wide, so cx = 100 + 20 + 15 = 135.
    int cx = s.x + s.left + (s.w - s.left - s.right) / 2;
    int cy = s.y + s.top + (s.h - s.top - s.bottom) / 2;
    EXPECT_EQ(match.picture.at(cx, cy)[3], 255) << name;
  }
}

TEST(ThemeBackgrounds, OnePortraitOpaquePicturePerTheme) {
  for (int theme = 1; theme <= 12; ++theme) {
    char file[64];
    // The number is padded to two digits, so theme 3 reads bg_theme_03.png.
    std::snprintf(file, sizeof file, "Backgrounds/bg_theme_%02d.png", theme);
    auto picture = Image::LoadPng(BuiltAsset(file));
    ASSERT_TRUE(picture) << file;
    EXPECT_EQ(picture->width, 720) << file;
    EXPECT_EQ(picture->height, 1280) << file;
    EXPECT_EQ(MaxAlpha(*picture, {"", 0, 0, picture->width, picture->height}), 255) << file;
    // Every seventh pixel in both directions is sampled, 103 by 183 points instead of all 921,600.
    // The minimum stays at 255 only if each sampled pixel is fully opaque.
    int minAlpha = 255;
    for (int y = 0; y < picture->height; y += 7)
      for (int x = 0; x < picture->width; x += 7) minAlpha = std::min(minAlpha, int(picture->at(x, y)[3]));
    EXPECT_EQ(minAlpha, 255) << file << " has see-through pixels";
  }
}

}  // namespace
