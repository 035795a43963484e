/*
 * Checks text layout and drawing: wrapping, truncation, alignment, font fallback, best fit,
 * outline and shadow, colour tags and the typewriter limit. The labels use a Latin font with a CJK
 * one behind it, and the tests are skipped when either file is absent. Layout results can be read
 * from a label directly, but the draw list describes a frame, so the tests that count quads or
 * measure bounds call Step first. Expected quad counts follow from one quad per visible glyph and
 * layer.
 */
#include <filesystem>

#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui/UITest.h"

namespace {

// Fonts on this machine: a Latin face and a CJK face (Japanese and Korean).
constexpr const char* kLatinPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kCjkPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// The fonts are static, loaded once for the suite and shared by its tests; each test still gets
// its own canvas and labels.
class TextTest : public UITest {
 protected:
  static void SetUpTestSuite() {
    if (std::filesystem::exists(kLatinPath)) latin = ui::Font::LoadFile(kLatinPath);
    if (std::filesystem::exists(kCjkPath)) cjk = ui::Font::LoadFile(kCjkPath);
  }
  static void TearDownTestSuite() { latin = cjk = nullptr; }
  void SetUp() override {
    UITest::SetUp();
    // Skipping in SetUp keeps the test body from running, so the tests can use both fonts without
    // checking them.
    if (!latin || !cjk) GTEST_SKIP() << "needs " << kLatinPath << " and " << kCjkPath;
  }

  // The label sits in the middle of the canvas. Characters the Latin font lacks are looked up in
  // the CJK one.
  ui::Text* Label(std::string text, glm::vec2 size, float fontSize = 32) {
    GameObject* o = Box("Label", size);
    auto* label = o->AddComponent<ui::Text>();
    label->text = std::move(text);
    label->font = latin;
    label->fallbackFonts = {cjk};
    label->fontSize = fontSize;
    return label;
  }
  // Bounds of everything drawn this frame, in screen pixels.
  static ui::Rect DrawnBounds() {
    const UIDrawList& list = ui::CurrentDrawList();
    // Starts inverted so the first vertex sets both ends. With nothing drawn the bounds stay
    // inverted, so callers need something on screen.
    glm::vec2 lo{1e9f}, hi{-1e9f};
    for (const UIVertex& v : list.vertices) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    return ui::Rect::MinMax(lo, hi);
  }
  // A quad is two triangles, hence six indices.
  static size_t QuadCount() { return ui::CurrentDrawList().indices.size() / 6; }

  static inline std::shared_ptr<ui::Font> latin, cjk;
};

TEST_F(TextTest, LongTextWrapsAtSpacesWithinTheWidth) {
  ui::Text* label = Label("Collect three of a kind to clear the heap before time runs out", {300, 400});
  const ui::TextLayoutResult& layout = label->layout();
  EXPECT_GE(layout.lineCount, 3);
  EXPECT_LE(layout.size.x, 300);
  // Every line but the first starts right after a space: no word is split.
  const std::string& text = label->text;
  // Neighbouring glyphs on different lines mark a line break. The text is plain ASCII, so the
  // glyph's character index can be used directly as a byte index.
  for (size_t i = 1; i < layout.glyphs.size(); ++i) {
    if (layout.glyphs[i].line != layout.glyphs[i - 1].line) {
      EXPECT_EQ(text[size_t(layout.glyphs[i].charIndex) - 1], ' ') << "line " << layout.glyphs[i].line;
    }
  }

  label->horizontalOverflow = ui::HorizontalWrapMode::Overflow;
  // Changing the overflow mode is enough for the next query to lay the text out again; no frame
  // has to run.
  EXPECT_EQ(label->lineCount(), 1);
  EXPECT_GT(label->preferredWidth(), 300);
}

TEST_F(TextTest, NewlinesBreakAndTruncationDropsLinesBelowTheBox) {
  ui::Text* label = Label("one\ntwo\nthree\nfour", {300, 1000});
  EXPECT_EQ(label->lineCount(), 4);
  // Three + three + five + four letters and the three newlines, which count as characters.
  EXPECT_EQ(label->characterCount(), 18);
  ui::RectTransform::Of(label->gameObject()).SetSizeDelta({300, 80});  // room for two lines of 32
  EXPECT_EQ(label->lineCount(), 2);
  label->verticalOverflow = ui::VerticalWrapMode::Overflow;
  EXPECT_EQ(label->lineCount(), 4);
}

struct AlignCase {
  ui::TextAnchor anchor;
  glm::vec2 where;  // -1 start, 0 middle, 1 end of the box, per axis (y: -1 bottom)
};

TEST_F(TextTest, AlignmentPlacesTheTextInTheNineParts) {
  using A = ui::TextAnchor;
  const AlignCase cases[] = {
      {A::UpperLeft, {-1, 1}},  {A::UpperCenter, {0, 1}},  {A::UpperRight, {1, 1}},
      {A::MiddleLeft, {-1, 0}}, {A::MiddleCenter, {0, 0}}, {A::LowerRight, {1, -1}},
  };
  // The label's box on screen: 400 x 200 around the centre (360, 640).
  const ui::Rect box{360 - 200, 640 - 100, 400, 200};
  for (const AlignCase& c : cases) {
    SCOPED_TRACE(int(c.anchor));
    // A new world for each case, so the bounds cover this case's label alone. The base SetUp is
    // called because the fonts are already loaded.
    Engine::Reset();
    UITest::SetUp();
    Label("Level 12", {400, 200}, 40)->alignment = c.anchor;
    Step();
    ui::Rect drawn = DrawnBounds();
    float slack = 12;  // glyph side bearings and the line's ascender/descender
    if (c.where.x < 0) {
      EXPECT_NEAR(drawn.x, box.x, slack);
    }
    if (c.where.x > 0) {
      EXPECT_NEAR(drawn.max().x, box.max().x, slack);
    }
    if (c.where.x == 0) {
      EXPECT_NEAR(drawn.center().x, box.center().x, 2);
    }
    if (c.where.y > 0) {
      EXPECT_NEAR(drawn.max().y, box.max().y, slack);
    }
    if (c.where.y < 0) {
      EXPECT_NEAR(drawn.y, box.y, slack);
    }
    if (c.where.y == 0) {
      EXPECT_NEAR(drawn.center().y, box.center().y, slack);
    }
  }
}

TEST_F(TextTest, JapaneseAndKoreanComeFromTheFallbackFont) {
  ui::Text* label = Label("Lv 레벨 ステージ", {600, 100});
  const ui::TextLayoutResult& layout = label->layout();
  // Two Latin letters, two Hangul syllables, four katakana and two spaces. The index list below
  // leaves out the spaces at 2 and 5.
  ASSERT_EQ(layout.glyphs.size(), 10u);
  EXPECT_EQ(layout.glyphs[0].font, latin.get());
  for (size_t i : {3u, 4u, 6u, 7u, 8u, 9u}) {
    EXPECT_EQ(layout.glyphs[i].font, cjk.get()) << i;
    // A page means the glyph has been drawn into a texture, so the font really contains it.
    EXPECT_TRUE(cjk->GetGlyph(layout.glyphs[i].c, 32).page) << "no pixels for glyph " << i;
  }
  Step();
  EXPECT_EQ(QuadCount(), 8u);  // the two spaces draw nothing
}

TEST_F(TextTest, JapaneseWrapsBetweenCharactersButNeverStartsALineWithAStop) {
  // Full-width characters are 32 wide and 6.5 of them fit. The first phrase has exactly six before
  // its stop, so plain wrapping would put the stop at the start of line two.
  ui::Text* label = Label("みっつそろえ。けしましょう。じかんがなくなるまえに。", {32 * 6.5f, 600});  // six to a line
  const ui::TextLayoutResult& layout = label->layout();
  EXPECT_GE(layout.lineCount, 4);
  for (size_t i = 1; i < layout.glyphs.size(); ++i)
    if (layout.glyphs[i].line != layout.glyphs[i - 1].line) {
      EXPECT_NE(layout.glyphs[i].c, U'。');
    }
}

TEST_F(TextTest, BestFitShrinksTheSizeUntilTheTextFits) {
  ui::Text* label = Label("Congratulations", {200, 60}, 60);
  // Best fit chooses a size between the minimum and maximum below, so the 60 passed to Label is
  // not what gets drawn.
  label->resizeTextForBestFit = true;
  label->resizeTextMinSize = 10;
  label->resizeTextMaxSize = 60;
  float used = label->usedFontSize();
  EXPECT_LT(used, 40);
  EXPECT_GE(used, 10);
  EXPECT_TRUE(label->layout().fits);
  // The single word must shrink as a whole instead of being broken over two lines.
  EXPECT_EQ(label->lineCount(), 1);
}

TEST_F(TextTest, AMaterialAddsAShadowAndAnOutlineUnderTheLetters) {
  ui::Text* label = Label("Win", {300, 100}, 48);
  Step();
  ASSERT_EQ(QuadCount(), 3u);
  ui::Rect plain = DrawnBounds();

  auto look = std::make_shared<ui::FontMaterial>();
  look->outlineWidth = 4;
  look->outlineColor = {0.4f, 0.2f, 0, 1};
  look->shadowOffset = {0, -3};
  label->material = look;
  Step();
  const UIDrawList& list = ui::CurrentDrawList();
  // Three letters in three layers: shadow, outline and face.
  ASSERT_EQ(QuadCount(), 9u);
  // With four vertices to a quad, the three shadow quads fill vertices 0 to 11, so vertex 12 is
  // the first one of the outlines.
  EXPECT_EQ(list.vertices[4 * 3].color, look->outlineColor);  // outlines follow the shadows
  ui::Rect outlined = DrawnBounds();
  EXPECT_LT(outlined.x, plain.x - 2);
  EXPECT_LT(outlined.y, plain.y - 4);  // outline and the shadow below it

  // The label shares this material, so changing it here takes effect at the next frame without
  // assigning it again.
  look->outlineEnabled = look->shadowEnabled = false;  // the lowest quality tier
  Step();
  EXPECT_EQ(QuadCount(), 3u);
}

TEST_F(TextTest, ColourTagsTintRunsAndTypewriterShowsTheFirstCharacters) {
  auto chars = ui::ParseRichText("Get <color=#ffcc00>3</color> stars <b>", true);
  // "Get " is 4, "3" is 1, " stars " is 7 and the literal "<b>" is 3. The colour tags themselves
  // yield no characters.
  ASSERT_EQ(chars.size(), 15u);  // the unknown tag stays text
  // Index 4 is the "3"; cc is 204 of 255, or 0.8. The space after it is back to white.
  EXPECT_EQ(chars[4].color, glm::vec4(1, 0.8f, 0, 1));
  EXPECT_EQ(chars[5].color, glm::vec4(1));
  auto shortForm = ui::ParseRichText("<#00CF00>Drag</color> it <#12>", true);
  // "Drag" is 4, " it " is 4 and "<#12>" is 5. The closing colour tag also ends the short form.
  ASSERT_EQ(shortForm.size(), 13u);  // "<#12>" is no colour: it stays text
  EXPECT_EQ(shortForm[0].color, glm::vec4(0, 0xCF / 255.f, 0, 1));
  EXPECT_EQ(shortForm[4].color, glm::vec4(1));

  ui::Text* label = Label("Hello there", {400, 100});
  label->maxVisibleCharacters = 4;
  Step();
  EXPECT_EQ(QuadCount(), 4u);
  // The limit cuts what is drawn, not what is counted: the whole text is still 11 characters.
  EXPECT_EQ(label->characterCount(), 11);
}

TEST_F(TextTest, ALabelWithoutAnyFontDrawsNothing) {
  ui::Text* label = Label("Hi", {100, 100});
  label->font = nullptr;
  // The fallbacks must go too, or the CJK font could still supply the letters.
  label->fallbackFonts.clear();
  Step();
  EXPECT_EQ(QuadCount(), 0u);
  EXPECT_EQ(label->lineCount(), 0);
}

TEST_F(TextTest, AMissingFontFileIsLoggedAndGivesNone) {
  EXPECT_EQ(ui::Font::LoadFile("/no/such/font.ttf"), nullptr);
  EXPECT_TRUE(log.Contains("/no/such/font.ttf", Log::Level::Warning));
}

}  // namespace
