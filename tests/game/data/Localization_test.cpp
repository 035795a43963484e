/*
 * Follows a text from its key to what the player sees: the current language picks the column, a
 * default given by the caller fills gaps, and arguments are put into the braces.
 * LocalizationManager sets that language from the device through hooks in Links and chooses the
 * font to go with it. The language is static state, so the fixture sets it back before and after
 * each test.
 */
#include <gtest/gtest.h>

#include "game/core/Links.h"
#include "game/data/LocalizationManager.h"
#include "game/data/LocalizationType.h"
#include "game/data/StrDictionary.h"
#include "tests/game/data/TableFiles.h"

namespace {

class Localization : public TableFiles {
 protected:
  void SetUp() override {
    TableFiles::SetUp();
    Engine::Reset();
    LocalizationManager::Localization = int(LocalizationType::en);
    // Each row serves a different case: 100004 has no Korean text, 100033 takes two arguments, and
    // 100999 opens a brace that is never closed.
    Write("LocalizationData",
          "*,KEY,English,Japanese,Korean\n"
          "*,100004,Start,\xE3\x82\xB9\xE3\x82\xBF\xE3\x83\xBC\xE3\x83\x88,\n"
          "*,100033,FREE({0}/{1}),\xE7\x84\xA1\xE6\x96\x99({0}/{1}),\xEB\xAC\xB4\xEB\xA3\x8C({0}/{1})\n"
          "*,100999,broken {0,\n");
  }
  // The hooks set in these tests capture local variables by reference, so they must be cleared
  // before anything calls them again. The base is torn down last, in reverse of SetUp.
  void TearDown() override {
    LocalizationManager::Localization = int(LocalizationType::en);
    Links::GetLanguage.Clear();
    Links::StoreLanguage.Clear();
    Links::PushLocalizationCode.Clear();
    Engine::Reset();
    TableFiles::TearDown();
  }
};

TEST_F(Localization, TextInTheCurrentLanguageOrTheDefault) {
  EXPECT_EQ(StrDictionary::GetDictionaryFormat("100004", "Go"), "Start");
  LocalizationManager::Localization = int(LocalizationType::ja);
  EXPECT_EQ(StrDictionary::GetDictionaryFormat("100004", "Go"), "\xE3\x82\xB9\xE3\x82\xBF\xE3\x83\xBC\xE3\x83\x88");
  LocalizationManager::Localization = int(LocalizationType::ko);
  EXPECT_EQ(StrDictionary::GetDictionaryFormat("100004", "Go"), "Go");  // empty cell
  EXPECT_TRUE(log.Contains("key dose not exit in localization data ! key=100004 curr localization=ko",
                           Log::Level::Warning));
  // A language number without a text for the key falls back to the default in the same way as an
  // empty cell.
  LocalizationManager::Localization = 16;
  EXPECT_EQ(StrDictionary::GetDictionaryFormat("100004", "Go"), "Go");
  LocalizationManager::Localization = int(LocalizationType::en);
  EXPECT_EQ(StrDictionary::GetDictionaryFormat("", "Empty"), "Empty");
}

TEST_F(Localization, ArgumentsAreFormatted) {
  // Key 100260 is not in the table, so the default text is used, and its arguments are still
  // filled in.
  EXPECT_EQ(StrDictionary::GetDictionaryString("100260", "LEVEL {0}", {7}), "LEVEL 7");
  EXPECT_EQ(StrDictionary::GetDictionaryString("100033", "", {2, 5}), "FREE(2/5)");
  LocalizationManager::Localization = int(LocalizationType::ko);
  EXPECT_EQ(StrDictionary::GetDictionaryString("100033", "", {2, 5}), "\xEB\xAC\xB4\xEB\xA3\x8C(2/5)");
}

TEST_F(Localization, TextThatDoesNotFormatIsShownAsItIs) {
  // The player gets the raw text rather than nothing, and the log names the key.
  EXPECT_EQ(StrDictionary::GetDictionaryString("100999", "", {1}), "broken {0");
  EXPECT_TRUE(log.Contains("text of key 100999 does not format", Log::Level::Error));
  EXPECT_EQ(StrDictionary::GetDictionaryString("100033", "", {2}), "FREE({0}/{1})");  // one argument short
}

struct FormatCase {
  const char* format;
  std::vector<FormatArg> args;
  const char* expected;  // none: does not format
};

TEST(TextFormat, CompositeFormatting) {
  // D2 pads the digits and not the sign, so -5 gives -05, and it never shortens: D3 leaves 1234
  // whole. A positive width aligns right, a negative one left. Text ignores a number format, but
  // 1.5 with D2 fails, as do an index without an argument, a lone brace and an unknown format
  // letter.
  for (const FormatCase& c : std::vector<FormatCase>{
           {"{0:D2}:{1:D2}", {3, 7}, "03:07"},
           {"{0:D2}", {-5}, "-05"},
           {"{0:D3}", {1234}, "1234"},
           {"{{{0}}}", {"x"}, "{x}"},
           {"[{0,4}|{0,-4}]", {42}, "[  42|42  ]"},
           {"{0:N0}", {1234567}, "1,234,567"},
           {"{0:F1}", {2.26}, "2.3"},
           {"{0}", {0.5}, "0.5"},
           {"{0:X}", {255}, "FF"},
           {"{1}{0}", {"a", "b"}, "ba"},
           {"{0:D2}", {"text"}, "text"},
           {"{2}", {1}, nullptr},
           {"{0", {1}, nullptr},
           {"0}", {1}, nullptr},
           {"{x}", {1}, nullptr},
           {"{0:Q}", {1}, nullptr},
           {"{0:D2}", {1.5}, nullptr},
       }) {
    // No value means the format was rejected, which differs from a format that produces empty
    // text.
    std::optional<std::string> out = FormatComposite(c.format, c.args);
    if (c.expected) EXPECT_EQ(out, std::optional<std::string>(c.expected)) << c.format;
    else EXPECT_EQ(out, std::nullopt) << c.format;
  }
}

struct LanguageCase {
  std::string device;
  LocalizationType shown;
  bool secondFont;
};

// Only ja and ko bring their own text and the second font. Other codes, empty text and "10" are
// shown in English, so a number from the device is not taken as a language number.
TEST_F(Localization, DeviceLanguageChoosesTextAndFont) {
  for (const LanguageCase& c : std::vector<LanguageCase>{{"ja", LocalizationType::ja, true},
                                                          {"ko", LocalizationType::ko, true},
                                                          {"de", LocalizationType::en, false},
                                                          {"zh", LocalizationType::en, false},
                                                          {"in", LocalizationType::en, false},
                                                          {"", LocalizationType::en, false},
                                                          {"10", LocalizationType::en, false}}) {
    // InitLanguage does its work once per run, so every case has to begin a new run; otherwise the
    // later languages would not be applied.
    Engine::Reset();
    LocalizationManager::Localization = int(LocalizationType::en);
    Links::GetLanguage.Set([&] { return c.device; });
    // -1 stays if the language is never stored, so a missing call can't pass for a valid language.
    int stored = -1;
    std::string pushed;
    Links::StoreLanguage.Set([&](int language) { stored = language; });
    Links::PushLocalizationCode.Set([&](const std::string& code) { pushed = code; });
    LocalizationManager* manager = LocalizationManager::Instance();
    ASSERT_NE(manager, nullptr);
    int completed = 0;
    manager->InitLanguage([&] { ++completed; });
    // The second call must not run its callback either, so the count stays at 1.
    manager->InitLanguage([&] { ++completed; });  // once per run
    EXPECT_EQ(completed, 1) << c.device;
    EXPECT_EQ(LocalizationManager::Localization, int(c.shown)) << c.device;
    EXPECT_EQ(stored, int(c.shown)) << c.device;
    EXPECT_EQ(pushed, Localizations::Code(int(c.shown))) << c.device;
    EXPECT_EQ(manager->CurFont == &manager->JaAndKoFont, c.secondFont) << c.device;
  }
}

TEST_F(Localization, SystemLanguageCodes) {
  // Old or short codes are mapped (in to id, zh to zh_cn), capitals are lowered, and an empty
  // answer gives en. The code may name a language that the game shows in English, as with zh
  // above.
  for (auto [device, code] : std::vector<std::pair<std::string, std::string>>{
           {"zh", "zh_cn"}, {"in", "id"}, {"", "en"}, {"PT", "pt"}, {"ja", "ja"}}) {
    Links::GetLanguage.Set([&] { return device; });
    EXPECT_EQ(LocalizationManager::GetSystemLanguage(), code) << device;
  }
  // With no hook set, the result is the same as for an empty answer.
  Links::GetLanguage.Clear();
  EXPECT_EQ(LocalizationManager::GetSystemLanguage(), "en");
}

TEST_F(Localization, MaterialNamesSwitchWithTheFamily) {
  Links::GetLanguage.Set([] { return "ja"; });
  LocalizationManager* manager = LocalizationManager::Instance();
  // A null completion callback is accepted.
  manager->InitLanguage(nullptr);
  // The family part of the name is replaced and the style after it is kept, so Outline must exist
  // under both families.
  EXPECT_EQ(manager->MaterialNameFor("Fredoka Outline"), "MPlusRounded Outline");
}

}  // namespace
