// The game's texts, fonts and lettered pictures in the player's language: at start-up, and when
// the language changes while the screens are built.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/data/LocalizationManager.h"
#include "game/data/LocalizationType.h"
#include "game/platform/GameFonts.h"
#include "game/platform/Platform.h"
#include "game/screens/framework/SingleLocalizationText.h"
#include "game/screens/framework/SingleLocalizatonImage.h"
#include "game/screens/framework/SingleText.h"
#include "game/screens/framework/UILoading.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/level/UIResult.h"
#include "game/screens/menu/UIMenu.h"
#include "tests/support/BootedGame.h"

namespace {

// What one language should look like on screen. ExpectShown compares the live screens with one of
// these, so covering another language means adding a row and a way to pick it in the device test.
struct Appearance {
  LocalizationType language;
  const char* family;      // the font resource of the labels
  const char* storeLabel;  // the menu's first caption
  const char* homeLabel;   // the result screen's way home
  const char* title;       // the loading screen's lettered title
};

const Appearance kEnglish{LocalizationType::en, "Fonts/Fredoka", "Store", "Home", "logo_title"};
// The captions are spelled as UTF-8 byte escapes, so the comparison does not depend on the
// encoding the compiler assumes for this source. Japanese and Korean share a font family, so a
// change between them shows in the words and the title, not in the font.
const Appearance kJapanese{LocalizationType::ja, "Fonts/MPlusRounded", "\xE3\x82\xB9\xE3\x83\x88\xE3\x82\xA2",
                      "\xE3\x83\x9B\xE3\x83\xBC\xE3\x83\xA0", "logo_title_ja"};
const Appearance kKorean{LocalizationType::ko, "Fonts/MPlusRounded", "\xEC\x83\x81\xEC\xA0\x90", "\xED\x99\x88",
                    "logo_title_ko"};

class LanguageTest : public BootedGameTest {
 protected:
  // The override and the current language are static and outlive the scene, so both are put back
  // after the base teardown, or the next test would start in this one's language.
  void TearDown() override {
    BootedGameTest::TearDown();
    Platform::SetLanguageOverride("");
    LocalizationManager::Localization = int(LocalizationType::en);
  }
  void Boot(const char* language) {
    // The override comes before the boot, since the language is chosen at start-up.
    Platform::SetLanguageOverride(language);
    BootToMenu();
  }

  // Every caption that carries its text (keyed or fixed) in the language's family; the keyed
  // ones in the language's words; the title lettered for it.
  void ExpectShown(const Appearance& s) {
    SCOPED_TRACE(Localizations::Code(int(s.language)));
    EXPECT_EQ(LocalizationManager::Localization, int(s.language));
    auto family = GameFonts::Load(s.family);
    ASSERT_NE(family, nullptr);
    int captions = 0;
    // Walks the whole scene rather than the open screen. Passing true includes inactive objects,
    // so captions on screens that are built but hidden are checked as well.
    for (Transform* root : Scene::Current().roots()) {
      for (auto* c : root->gameObject().GetComponentsInChildren<SingleLocalizationText>(true)) {
        ASSERT_NE(c->text, nullptr) << c->gameObject().name();
        EXPECT_EQ(c->text->font, family) << c->key << " " << c->text->text;
        ++captions;
      }
      for (auto* c : root->gameObject().GetComponentsInChildren<SingleText>(true)) {
        ASSERT_NE(c->text, nullptr) << c->gameObject().name();
        EXPECT_EQ(c->text->font, family) << c->defaultMessage;
        EXPECT_EQ(c->text->text, c->defaultMessage) << "a fixed caption keeps its words";
        ++captions;
      }
    }
    // Guards the two loops above: had they found no captions, none of their checks would have run
    // and the test would still pass.
    EXPECT_GT(captions, 20) << "the screens' captions carry their text";
    UIMenu* menu = UIMenu::Get();
    EXPECT_EQ(ui::FindChild<ui::Text>(*menu->ShopBtnNew, "Label")->text, s.storeLabel);
    UIResult* result = UIResult::Get();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(ui::FindChild<ui::Text>(result->gameObject(), "FailGroup/HomeGroup/HomeBtn/Label")->text, s.homeLabel);
    UIManager* screens = UIManager::Instance();
    GameObject* loading = screens && screens->uiloading ? &screens->uiloading->gameObject() : nullptr;
    ASSERT_NE(loading, nullptr);
    auto* logo = ui::FindChild<ui::Image>(*loading, "Logo");
    ASSERT_NE(logo, nullptr);
    ASSERT_NE(logo->sprite, nullptr);
    // Compares sprite pointers, so the atlas must hand out the same sprite object for the same
    // name each time it is asked.
    EXPECT_EQ(logo->sprite, screens->LoadingAtlas()->GetSprite(s.title));
  }
};

TEST_F(LanguageTest, TheDeviceLanguageChoosesTextsFontsAndTitle) {
  for (const char* device : {"en", "ja", "ko"}) {
    SCOPED_TRACE(device);
    Boot(device);
    // The expected look is picked from the language the game settled on, not from the device code.
    // That alone would accept a wrong choice, so the check after it ties the language back to the
    // device.
    ExpectShown(LocalizationManager::Localization == int(LocalizationType::ja)   ? kJapanese
                : LocalizationManager::Localization == int(LocalizationType::ko) ? kKorean
                                                                                  : kEnglish);
    EXPECT_EQ(Localizations::Code(LocalizationManager::Localization), device);
    // Drops the booted game so that the next pass of the loop starts up afresh in its own
    // language.
    Engine::Reset();
  }
}

TEST_F(LanguageTest, CaptionsFollowALanguageChange) {
  Boot("en");
  ExpectShown(kEnglish);
  LocalizationManager* manager = LocalizationManager::Instance();
  // The order covers a change of font family (English to Japanese), a change of words within one
  // family (Japanese to Korean), a return to English and a second visit to Korean, which would
  // expose captions that only follow the first change.
  for (const Appearance* s : {&kJapanese, &kKorean, &kEnglish, &kKorean}) {
    manager->SetLanguage(int(s->language));
    ExpectShown(*s);
  }
  // ExpectShown also compares the stored language, so this requires the manager to settle on
  // English itself and not merely to borrow its texts while remembering German.
  manager->SetLanguage(int(LocalizationType::de));  // no texts of its own: shown in English
  ExpectShown(kEnglish);
}

}  // namespace
