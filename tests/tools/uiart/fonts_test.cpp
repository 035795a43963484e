/*
 * Opens the built fonts with FreeType and proves that they can draw the languages they are meant
 * for. Sample texts are rendered glyph by glyph and their dark pixels counted, and the Korean
 * subset is also checked for what it keeps, what it drops and its file size. Each test gets its
 * own FreeType library from the fixture and releases its faces before that library is closed.
 */
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>

#include "BuiltAtlas.h"

namespace {

struct FontCase {
  const char* file;
  std::u32string text;
};

// The texts are UTF-32, so each element is one whole character and can be passed directly to the
// glyph lookup.
const FontCase kFonts[] = {
    {"Fonts/Fredoka-SemiBold.ttf", U"Level 12 Good! 0123456789"},
    {"Fonts/Fredoka-Bold.ttf", U"Level"},
    {"Fonts/MPLUSRounded1c-Bold.ttf", U"レベル ゲーム開始"},
    {"Fonts/MPLUSRounded1c-Medium.ttf", U"レベル"},
    {"Fonts/NotoSansCJKkr-Bold-Subset.otf", U"레벨 게임 시작 코인 보상 Level 12!"},
    {"Fonts/NotoSansCJKkr-Regular-Subset.otf", U"레벨"},
};

class Fonts : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(FT_Init_FreeType(&library_), 0); }
  void TearDown() override { FT_Done_FreeType(library_); }
  FT_Library library_ = nullptr;
};

TEST_F(Fonts, EveryFontLoadsAndDrawsItsLanguage) {
  for (const FontCase& c : kFonts) {
    std::string path = BuiltAsset(c.file);
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(library_, path.c_str(), 0, &face), 0) << path;
    // A width of 0 means the same as the height, so glyphs are drawn at 48 by 48 pixels per em.
    FT_Set_Pixel_Sizes(face, 0, 48);
    for (char32_t ch : c.text) {
      // A space rightly has no ink and would fail the count below.
      if (ch == U' ') continue;
      FT_UInt glyph = FT_Get_Char_Index(face, ch);
      // Index 0 is the font's missing-glyph shape, which often has ink of its own, so the ink
      // count alone would not reveal a gap.
      EXPECT_NE(glyph, 0u) << c.file << " lacks U+" << std::hex << uint32_t(ch);
      ASSERT_EQ(FT_Load_Glyph(face, glyph, FT_LOAD_RENDER), 0) << c.file;
      const FT_Bitmap& bitmap = face->glyph->bitmap;
      int ink = 0;
      for (unsigned y = 0; y < bitmap.rows; ++y)
        for (unsigned x = 0; x < bitmap.width; ++x) ink += bitmap.buffer[y * unsigned(bitmap.pitch) + x] > 128;
      EXPECT_GT(ink, 20) << c.file << " draws nothing for U+" << std::hex << uint32_t(ch);
    }
    FT_Done_Face(face);
  }
}

TEST_F(Fonts, KoreanCutKeepsTheCommonSyllablesAndLosesTheRest) {
  std::string path = BuiltAsset("Fonts/NotoSansCJKkr-Bold-Subset.otf");
  FT_Face face = nullptr;
  ASSERT_EQ(FT_New_Face(library_, path.c_str(), 0, &face), 0) << path;
  int syllables = 0;
  // The range holds all 11,172 precomposed Hangul syllables; the comparison adds 1 for each one
  // the font still maps.
  for (char32_t ch = 0xAC00; ch <= 0xD7A3; ++ch) syllables += FT_Get_Char_Index(face, ch) != 0;
  EXPECT_EQ(FT_Get_Char_Index(face, U'漢'), 0u) << "Chinese characters should have been cut";
  FT_Done_Face(face);
  EXPECT_EQ(syllables, 2350);
  EXPECT_LT(std::filesystem::file_size(path), 2u * 1024 * 1024);
}

TEST(FontLicences, ShipBesideTheFonts) {
  for (const char* file : {"Fonts/OFL-Fredoka.txt", "Fonts/OFL-MPLUSRounded1c.txt", "Fonts/OFL-NotoSansCJK.txt"})
    EXPECT_TRUE(std::filesystem::exists(BuiltAsset(file))) << file;
}

}  // namespace
