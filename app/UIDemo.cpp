/*
 * Shows a gallery of interface widgets, with a pop-up and flying stars and coins on top. Gallery,
 * Popup and EffectsLayer only describe trees of nodes; StartUIDemo builds them under one canvas
 * and attaches the components that bring them to life. Later steps find children again by name
 * paths such as "Card/Bar/Fill", so renaming or moving a node means changing those paths as well.
 * GalleryShow then plays the sequence as a coroutine, using the pointers StartUIDemo gave it and
 * the effect manager set up there.
 */
#include "app/UIDemo.h"

#include <array>
#include <map>

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/data/LocalizationManager.h"
#include "game/data/LocalizationType.h"
#include "game/platform/Platform.h"
#include "game/platform/Tools.h"
#include "game/scene/GamePrefabs.h"
#include "game/screens/framework/EventTriggerListener.h"
#include "game/screens/framework/UIFakeShow.h"
#include "game/screens/framework/UIBase.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/framework/UIStyle.h"
#include "game/screens/level/UIFXManager.h"
#include "game/screens/framework/UIParticleFx.h"

namespace {

using namespace ui::layout;
using ui::TextAnchor;

// The gallery's texts in the three display languages.
std::string Say(const std::string& key) {
  // Each row holds English, Japanese and Korean in that order, which the index i below relies on.
  static const std::map<std::string, std::array<const char*, 3>> texts{
      {"title", {"Gallery", "ギャラリー", "갤러리"}},
      {"play", {"Play", "プレイ", "플레이"}},
      {"store", {"Store", "ショップ", "상점"}},
      {"level", {"Level 12", "レベル 12", "레벨 12"}},
      {"sound", {"Sound", "サウンド", "사운드"}},
      {"music", {"Music", "音楽", "음악"}},
      {"progress", {"Theme progress", "テーマの進み具合", "테마 진행도"}},
      {"clear", {"Level Clear!", "レベルクリア！", "레벨 클리어!"}},
      {"reward", {"You earned 3 stars and 50 coins", "星3つと50コインを獲得", "별 3개와 코인 50개 획득"}},
      {"collect", {"Collect", "受け取る", "받기"}},
  };
  int lang = LocalizationManager::Localization;
  // Any language other than Japanese or Korean shows the English column.
  int i = lang == int(LocalizationType::ja) ? 1 : lang == int(LocalizationType::ko) ? 2 : 0;
  auto it = texts.find(key);
  // An unknown key comes back as its own text, so a missing entry is visible on screen instead of
  // failing.
  return it == texts.end() ? key : it->second[i];
}

// The text is looked up while the tree is being described and stored as a plain string. The
// language therefore has to be set beforehand, and changing it later leaves finished captions as
// they are.
Node Caption(std::string name, const std::string& key, float size) {
  return Label(std::move(name), Say(key)).FontSize(size).Align(TextAnchor::MiddleCenter).Material("Outline Brown");
}

// The caption inside is named "Label" in every such button, so a path to one needs the button's
// own name in front.
Node TextButton(std::string name, std::string sprite, const std::string& key, float w, float h) {
  return Button(std::move(name), std::move(sprite)).Sliced().Size(w, h).Child(
      Caption("Label", key, 40).Stretch(0, 8, 0, 0));
}

// The child called "Icon" is the target of the flights: GalleryShow looks up "Coins/Icon" and
// "Stars/Icon". The callers' x values 24 and 268 leave a gap of 24 between two bars 220 wide.
Node Counter(std::string name, std::string icon, std::string value, float x) {
  return Picture(std::move(name), "hud_bar").Sliced().At(TextAnchor::UpperLeft, x, -24).Size(220, 72).Children({
      Picture("Icon", std::move(icon)).At(TextAnchor::MiddleLeft, -14, 0).Size(84, 84),
      Label("Value", std::move(value)).Stretch(70, 0, 10, 0).FontSize(38).Align(TextAnchor::MiddleCenter)
          .Material("Outline Brown"),
  });
}

// StartUIDemo returns to four places in this tree: Background for its texture, Card/Volume for the
// slider's value, Card/Bar/Fill for the progress, and the whole gallery for GalleryShow. The
// remaining widgets are there to be looked at; none of them gets a click handler in StartUIDemo.
Node Gallery() {
  return Panel("Gallery").Stretch().Children({
      Raw("Background").Stretch(),
      Counter("Coins", "icon_coin", "1250", 24),
      Counter("Stars", "icon_star", "36", 268),
      Button("Settings", "btn_pause").At(TextAnchor::UpperRight, -24, -16).Size(88, 92),
      Picture("Ribbon", "ribbon_title").Sliced().At(TextAnchor::UpperCenter, 0, -130).Size(520, 120)
          .Child(Caption("Title", "title", 54).Stretch(0, 18, 0, 0)),
      Picture("Card", "panel_popup").Sliced().At(TextAnchor::UpperCenter, 0, -270).Size(660, 640).Children({
          Caption("Level", "level", 46).At(TextAnchor::UpperCenter, 0, -30).Size(600, 60),
          Panel("Buttons").At(TextAnchor::UpperCenter, 0, -110).Size(600, 110).Row(24).Children({
              TextButton("Play", "btn_green", "play", 250, 104),
              TextButton("Store", "btn_orange", "store", 250, 104),
          }),
          Panel("Toggles").At(TextAnchor::UpperCenter, 0, -250).Size(600, 70).Children({
              Caption("Sound", "sound", 34).At(TextAnchor::MiddleLeft, 20, 0).Size(200, 60),
              Picture("SoundToggle", "toggle_on").At(TextAnchor::MiddleLeft, 200, 0),
              Caption("Music", "music", 34).At(TextAnchor::MiddleRight, -150, 0).Size(160, 60),
              Picture("MusicToggle", "toggle_off").At(TextAnchor::MiddleRight, -20, 0),
          }),
          Slider("Volume", "slider_track", "slider_fill", "slider_knob").At(TextAnchor::UpperCenter, 0, -350)
              .Size(520, 32),
          Caption("Progress", "progress", 32).At(TextAnchor::UpperCenter, 0, -400).Size(600, 50),
          Picture("Bar", "bar_frame").Sliced().At(TextAnchor::UpperCenter, 0, -455).Size(520, 44).Child(
              Picture("Fill", "bar_fill_green").Sliced().Stretch(6, 6, 6, 6)),
          Panel("Icons").At(TextAnchor::LowerCenter, 0, 30).Size(620, 100).Row(14).Children({
              Picture("Undo", "game_refresh").Size(96, 96), Picture("Hint", "game_tips").Size(96, 96),
              Picture("Freeze", "game_suspend").Size(96, 96), Picture("Shake", "game_mixing").Size(96, 96),
              Picture("Magnet", "prop_select_xitieshi").Size(96, 96),
          }),
      }),
      Panel("Tabs").At(TextAnchor::LowerCenter, 0, 200).Size(660, 80).Row(10).Children({
          Picture("Tab1", "tab_on").Sliced().Size(200, 80), Picture("Tab2", "tab_off").Sliced().Size(200, 80),
          Picture("Tab3", "tab_off").Sliced().Size(200, 80),
      }),
      Panel("Dock").At(TextAnchor::LowerCenter, 0, 40).Size(660, 130).Row(20).Children({
          Button("Spin", "icon_spin").Size(110, 110), Button("Mission", "icon_mission").Size(110, 110),
          Button("Calendar", "icon_calendar").Size(110, 110), Button("Shop", "icon_shop").Size(110, 110),
      }),
  });
}

// PopGroup has a group of its own, which GalleryShow animates when the pop-up opens; Dim is its
// sibling and so not part of that group. Three paths lead into PopGroup: Model receives the
// turning preview, Stars/S2 is where the flying stars start, and Collect is both the closing
// button and the start of the coins.
Node Popup() {
  return Panel("UIResultDemo").Stretch().Group(false).Children({
      Picture("Dim", "white").Stretch().Color({0.05f, 0.02f, 0.12f, 0.55f}),
      Picture("PopGroup", "panel_popup_orange").Sliced().At(TextAnchor::MiddleCenter, 0, -40).Size(600, 820)
          .Group().Children({
              Picture("Ribbon", "ribbon_title_green").Sliced().At(TextAnchor::UpperCenter, 0, 50).Size(520, 120)
                  .Child(Caption("Title", "clear", 50).Stretch(0, 18, 0, 0)),
              Panel("Stars").At(TextAnchor::UpperCenter, 0, -110).Size(480, 150).Row(16).Children({
                  Picture("S1", "star_on").Size(130, 130), Picture("S2", "star_on").Size(150, 150),
                  Picture("S3", "star_on").Size(130, 130)}),
              Raw("Model").At(TextAnchor::UpperCenter, 0, -250).NoRaycast(),
              Caption("Reward", "reward", 34).At(TextAnchor::LowerCenter, 0, 180).Size(540, 60),
              TextButton("Collect", "btn_green", "collect", 300, 110).At(TextAnchor::LowerCenter, 0, 50),
          }),
  });
}

// StarBurst and Confetti are empty panels that only mark a place; StartUIDemo gives each its
// particle component through Particles. Stars and Coins each hold one small picture that ignores
// the pointer.
Node EffectsLayer() {
  return Panel("FX").Stretch().Children({
      Panel("Stars").Child(Picture("star00", "fx_star_fly").Size(64, 64).NoRaycast()),
      Panel("Coins").Child(Picture("Coin00", "fx_coin_fly").Size(56, 56).NoRaycast()),
      Panel("StarBurst").Size(10, 10).NoRaycast(),
      Panel("Confetti").At(TextAnchor::MiddleCenter, 0, 300).Size(10, 10),
  });
}

// Returns null when nothing lies at the path. Otherwise the component belongs to the object found,
// and the caller merely keeps a pointer to it.
UIParticleFx* Particles(GameObject& root, const char* path, UIParticleFx::Settings settings) {
  GameObject* o = ui::FindChildObject(root, path);
  if (!o) return nullptr;
  auto* fx = o->AddComponent<UIParticleFx>();
  fx->settings = std::move(settings);
  return fx;
}

// The object kind turning in the pop-up's model preview.
constexpr const char* kModelKind = "131";

// The sun the preview's models are lit by (the gallery has no field of its own).
void AddSun() {
  GameObject* sun = GameObject::Create("Directional Light");
  sun->AddComponent<Light>()->shadows = false;
  sun->transform().SetEulerAngles({55, 25, 0});  // as over the field
}

// Drives the gallery: opens the pop-up, then flies stars and coins to the counters.
class GalleryShow : public Component {
 public:
  // StartUIDemo fills in these four after AddComponent has returned, so they are no use any
  // earlier. They point to objects owned by the scene. run() uses popup, popGroup and model
  // without a test, so all of them must be set before it starts.
  GameObject* gallery = nullptr;
  UIBase* popup = nullptr;
  ui::CanvasGroup* popGroup = nullptr;
  UIFakeShow* model = nullptr;
  void Start() override { StartCoroutine(run()); }

 private:
  // The timeline counts from Start: the pop-up opens at 0.15 seconds, the stars fly at 0.15 + 0.35
  // = 0.5, and the coins follow at 0.6 together with the shaking button. Each co_await hands
  // control back to the engine, so the interface keeps running in between.
  Routine run() {
    co_await WaitForSeconds(0.15f);
    popup->ShowUI();
    model->ShowKind(kModelKind, 320, 320);
    UIBase::ShowAnima(popGroup, true);
    co_await WaitForSeconds(0.35f);
    UIFXManager* fx = UIFXManager::Instance();
    // Stays null when the counter has no icon, and the flight towards it is then skipped.
    Transform* stars = ui::FindChildObject(*gallery, "Stars/Icon") ? &ui::FindChildObject(*gallery, "Stars/Icon")->transform() : nullptr;
    Transform* coins = ui::FindChildObject(*gallery, "Coins/Icon") ? &ui::FindChildObject(*gallery, "Coins/Icon")->transform() : nullptr;
    // The middle star of the pop-up. Its position is read only now, 0.35 seconds after the opening
    // animation began.
    Transform* from = &ui::FindChildObject(popup->gameObject(), "PopGroup/Stars/S2")->transform();
    if (stars) fx->ShowMatchCollectStar(5, from->position(), stars->position(), [] {});
    // An empty list means that there is no confetti to play.
    if (fx->ClearFx.size()) fx->ShowClearFx();
    co_await WaitForSeconds(0.1f);
    Transform* collect = &ui::FindChildObject(popup->gameObject(), "PopGroup/Collect")->transform();
    if (coins) fx->PlayCoinCollectNew(collect, coins->position(), 14, 170);
    Tools::ShowShakeTipsAnima(collect);
  }
};

}  // namespace

bool StartUIDemo() {
  // Has to come before Gallery() and Popup(), whose captions fetch their texts as they are
  // described.
  LocalizationManager::Instance()->InitLanguage({});
  GameObject* canvasObject = GameObject::Create("UIRoot");
  ui::RectTransform::Of(*canvasObject);
  canvasObject->AddComponent<ui::Canvas>();
  auto* manager = canvasObject->AddComponent<UIManager>();
  // Checked before any tree is built, as their pictures name sprites. This is the only failure the
  // function reports.
  if (!manager->MainAtlas()) return false;
  InstallUIStyle();

  GameObject* gallery = Gallery().Build(canvasObject);
  // The background is optional: if the asset isn't found or can't be decoded, the gallery goes on
  // without this picture.
  if (auto png = Files::FindAsset("Backgrounds/bg_theme_02.png"))
    if (auto picture = Image::LoadPng(*png))
      ui::FindChild<ui::RawImage>(*gallery, "Background")->texture = std::make_shared<Image>(std::move(*picture));
  auto* volume = ui::FindChild<ui::Slider>(*gallery, "Card/Volume");
  if (volume) volume->SetValue(0.7f);
  // Shows progress as a width: the right anchor at 0.65 lies 338 units along a frame 520 wide.
  ui::RectTransform::Of(*ui::FindChildObject(*gallery, "Card/Bar/Fill")).SetAnchorMax({0.65f, 1});

  GameObject* popupObject = Popup().Build(canvasObject);
  // Switched off while UIBase is added and given its type, so the pop-up becomes active again with
  // CurUIType already set to RESULT.
  popupObject->SetActive(false);
  auto* popup = popupObject->AddComponent<UIBase>();
  popup->CurUIType = UITYPE::RESULT;
  popupObject->SetActive(true);
  // The handler holds a bare pointer to the pop-up and reads CurGroup at the click, not here, so
  // it uses whichever group is current by then.
  EventTriggerListener::Get(ui::FindChildObject(*popupObject, "PopGroup/Collect"))->onClick = [popup](GameObject*) {
    UIBase::ShowAlphaAnima(popup->CurGroup, false);
  };

  GameObject* fxLayer = EffectsLayer().Build(canvasObject);
  auto* fx = fxLayer->AddComponent<UIFXManager>();
  fx->ParentRect = &ui::RectTransform::Of(*fxLayer);
  // Designated initialisers have to follow the order in which Settings declares its fields, and
  // fields left out keep their defaults. This burst sets gravity to zero, while the confetti below
  // doesn't mention it.
  fx->UIstarFX = Particles(*fxLayer, "StarBurst", {.sprites = {"fx_sparkle", "star_small"}, .burst = 14,
                                                   .lifetime = {0.3f, 0.5f}, .speed = {120, 260}, .gravity = {0, 0},
                                                   .size = {20, 40}});
  // A list with one entry. The end colour has alpha 0, so the confetti fades to nothing over its
  // 0.8 to 1.4 seconds.
  fx->ClearFx = {Particles(*fxLayer, "Confetti", {.sprites = {"fx_sparkle", "star_small", "white_round"}, .burst = 40,
                                                  .lifetime = {0.8f, 1.4f}, .speed = {250, 600},
                                                  .size = {18, 36}, .endColor = {1, 0.9f, 0.5f, 0}})};

  // Registered before GalleryShow asks the preview for an object kind.
  RegisterGamePrefabs();
  AddSun();
  auto* model = ui::FindChildObject(*popupObject, "PopGroup/Model")->AddComponent<UIFakeShow>();
  model->TurnSpeed = 60;

  // Added last, when gallery, pop-up, effects and model all exist. It sits on the canvas object,
  // so it doesn't depend on the pop-up being active.
  auto* show = canvasObject->AddComponent<GalleryShow>();
  show->model = model;
  show->gallery = gallery;
  show->popup = popup;
  show->popGroup = ui::FindChild<ui::CanvasGroup>(*popupObject, "PopGroup");
  Log::Info("Demo ui: gallery in " + Localizations::Code(LocalizationManager::Localization));
  return true;
}
