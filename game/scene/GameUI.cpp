#include "game/scene/GameUI.h"

#include <cstdio>

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenCamera.h"
#include "game/data/DataManager.h"
#include "game/data/LocalizationManager.h"
#include "game/data/ThemeData.h"
#include "game/platform/Platform.h"
#include "game/scene/GameUILayout.h"
#include "game/screens/framework/UIBG.h"
#include "game/screens/framework/UIBanner.h"
#include "game/screens/framework/UIBlack.h"
#include "game/screens/framework/UILoading.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/framework/UIStyle.h"
#include "game/screens/level/UIFXManager.h"
#include "game/screens/level/UIGamePlay.h"
#include "game/screens/framework/UIParticleFx.h"
#include "game/screens/framework/UISpriteAnima.h"
#include "game/screens/level/UIExtraBox.h"
#include "game/screens/level/UIResult.h"
#include "game/screens/menu/UIMenu.h"
#include "engine/core/Tween.h"
#include "game/meta/UINewTheme.h"
#include "game/meta/UIPopTheme.h"
#include "game/meta/UITheme.h"

namespace {

// The canvases are drawn over the field, so the theme background shows only behind the
// menu and the loading bar; each theme's picture is read the first time it is shown.
class MenuBackdrop : public Component {
 public:
  UIBG* background = nullptr;
  ui::CanvasGroup* group = nullptr;
  void LateUpdate() override {
    UIMenu* menu = UIMenu::Get();
    UIManager* manager = UIManager::Instance();
    bool loading = manager && manager->uiloading && manager->uiloading->gameObject().activeSelf();
    UIBase::SetGroupState(group, loading || (menu && menu->IsShown()));
    loadPicture();
  }

 private:
  void loadPicture() {
    int shown = std::atoi(background->CurBgID.c_str());
    if (shown <= 0 || shown > int(background->BGGroupList.size()) || !background->BGGroupList[shown - 1]) return;
    auto* picture = ui::FindChild<ui::RawImage>(background->BGGroupList[shown - 1]->gameObject(), "Picture");
    if (!picture || picture->texture) return;
    char path[40];
    std::snprintf(path, sizeof path, "Backgrounds/bg_theme_%02d.png", shown);
    if (auto file = Files::FindAsset(path))
      if (auto image = Image::LoadPng(*file)) picture->texture = std::make_shared<::Image>(std::move(*image));
    if (!picture->texture) picture->color = {0.55f, 0.8f, 1.0f, 1};  // a plain sky without the picture
  }
};

// The play field's camera as the effects layer sees it, looked up on every use.
const ui::ScreenCamera& FieldCamera() {
  static const ui::ScreenCamera camera{
      [](const glm::vec3& world) {
        Camera* c = Camera::main();
        return c ? c->WorldToScreenPoint(world) : world;
      },
      [](const glm::vec2& screen) {
        Camera* c = Camera::main();
        return c ? c->ScreenPointToRay({screen.x, screen.y, 0}) : ui::ScreenCamera::UI().screenPointToRay(screen);
      }};
  return camera;
}

UIParticleFx* Particles(GameObject& layer, const char* path, UIParticleFx::Settings settings);

std::vector<std::string> Frames(const char* stem, int count) {
  std::vector<std::string> frames;
  for (int i = 0; i < count; ++i) frames.push_back(stem + std::to_string(i));
  return frames;
}

// The crab scuttles sideways and back, facing the way it walks, or stands and waves.
UISpriteAnima* buildCrab(GameObject& crab) {
  auto* anima = crab.AddComponent<UISpriteAnima>();
  UISpriteAnima::Clip walk{.name = "anim01", .frames = Frames("bg_crab_walk_", 4), .fps = 10, .length = 2.4f,
                           .restFrame = "bg_crab_walk_1"};
  walk.motion = [](Transform& t, float length) {
    glm::vec3 start = t.localPosition();
    Tweens::Kill(&t);
    t.SetLocalScale({1, 1, 1});
    Tweens::LocalMove(t, start - glm::vec3(220, 0, 0), length / 2).SetEase(Ease::OutSine).OnComplete([&t, start, length] {
      t.SetLocalScale({-1, 1, 1});
      Tweens::LocalMove(t, start, length / 2).SetEase(Ease::OutSine);
    });
  };
  UISpriteAnima::Clip wave{.name = "anim02", .frames = Frames("bg_crab_wave_", 4), .fps = 8, .length = 1.0f,
                           .restFrame = "bg_crab_walk_1"};
  anima->clips = {walk, wave};
  return anima;
}

// A flower sways through its frames with a small punch on every match.
UISpriteAnima* buildFlower(GameObject& flower, const char* stem) {
  auto* anima = flower.AddComponent<UISpriteAnima>();
  std::vector<std::string> frames = Frames(stem, 4);
  frames.push_back(frames.front());
  UISpriteAnima::Clip sway{.name = "Flower", .frames = frames, .fps = 10, .length = 0.5f, .restFrame = frames.front()};
  sway.motion = [](Transform& t, float length) {
    Tweens::Kill(&t);
    t.SetLocalScale(1.0f);
    Tweens::PunchScale(t, glm::vec3(0.12f), length, 4, 0.5f);
  };
  anima->clips = {sway};
  return anima;
}

void buildBackgroundExtras(UIBG* background, GameObject& o) {
  background->SpaceFx = Particles(o, "SpaceFx", {.sprites = {"fx_space_star", "fx_space_dot"}, .burst = 30, .rate = 12,
                                                 .duration = 1, .loop = true, .lifetime = {3, 3}, .speed = {10, 25},
                                                 .direction = 90, .spread = 30, .area = {720, 1280}, .gravity = {0, 0},
                                                 .size = {10, 28}, .endScale = 1, .spin = {0, 0}, .twinkle = true,
                                                 .maxParticles = 60});
  background->NightFx = Particles(o, "NightFx", {.sprites = {"fx_night_firefly", "fx_night_firefly", "fx_night_star"},
                                                 .burst = 18, .rate = 4, .duration = 1, .loop = true, .lifetime = {4, 6},
                                                 .speed = {20, 40}, .area = {720, 850}, .gravity = {0, 0},
                                                 .size = {14, 26}, .endScale = 1, .spin = {0, 0}, .twinkle = true,
                                                 .maxParticles = 30});
  if (GameObject* crab = ui::FindChildObject(o, "Crab")) background->PangxieAnima = buildCrab(*crab);
  if (GameObject* flowers = ui::FindChildObject(o, "Flowers"))
    for (Transform* child : flowers->transform().children()) {
      bool blossom = child->gameObject().name().rfind("Blossom", 0) == 0;
      background->FlowerAnima.push_back(buildFlower(child->gameObject(), blossom ? "bg_blossom_" : "bg_flower_"));
    }
}

template <class T>
T* Screen(GameObject* root, ui::layout::Node layout) {
  return layout.Build(root)->AddComponent<T>();
}

UIBG* buildBackground(GameObject* root) {
  auto* themes = DataManager::GetThemeDataList();
  int count = themes ? int(themes->size()) : 1;
  GameObject* o = GameUILayout::Background(count).Build(root);
  auto* background = o->AddComponent<UIBG>();
  for (int i = 1; i <= count; ++i)
    background->BGGroupList.push_back(ui::FindChild<ui::CanvasGroup>(*o, "BG" + std::to_string(i)));
  background->BottomRectList.push_back(&ui::RectTransform::Of(*ui::FindChildObject(*o, "Bottom")));
  buildBackgroundExtras(background, *o);
  auto* backdrop = o->AddComponent<MenuBackdrop>();
  backdrop->background = background;
  backdrop->group = o->GetComponent<ui::CanvasGroup>();
  return background;
}

UIBlack* buildBlack(GameObject* root) {
  auto* black = Screen<UIBlack>(root, GameUILayout::Black());
  black->CurUIType = UITYPE::LOADING;  // never registered as the menu; the loading bar registers later
  GameObject* panel = ui::FindChildObject(black->gameObject(), "Panel");
  black->panelRect = &ui::RectTransform::Of(*panel);
  black->LayoutGrid = panel->GetComponent<ui::LayoutGroup>();
  for (int i = 0; i < GameUILayout::kBlackStrips; ++i)
    black->ItemList.push_back(&ui::RectTransform::Of(*ui::FindChildObject(*panel, "Strip" + std::to_string(i))));
  return black;
}

UIParticleFx* Particles(GameObject& layer, const char* path, UIParticleFx::Settings settings) {
  GameObject* o = ui::FindChildObject(layer, path);
  if (!o) return nullptr;
  auto* fx = o->AddComponent<UIParticleFx>();
  fx->settings = std::move(settings);
  return fx;
}

void buildEffects(GameObject* root) {
  GameObject* layer = GameUILayout::Effects().Build(root);
  auto* fx = layer->AddComponent<UIFXManager>();
  fx->ParentRect = &ui::RectTransform::Of(*layer);
  fx->MainCamera = &FieldCamera();
  fx->UIstarFX = Particles(*layer, "StarBurst", {.sprites = {"fx_sparkle", "star_small"}, .burst = 14,
                                                 .lifetime = {0.3f, 0.5f}, .speed = {120, 260}, .gravity = {0, 0},
                                                 .size = {20, 40}});
  fx->ClearFx = {Particles(*layer, "Confetti", {.sprites = {"fx_sparkle", "star_small", "white_round"}, .burst = 40,
                                                .lifetime = {0.8f, 1.4f}, .speed = {250, 600}, .size = {18, 36},
                                                .endColor = {1, 0.9f, 0.5f, 0}})};
  fx->CoinFx = Particles(*layer, "CoinBurst", {.sprites = {"fx_coin_fly"}, .burst = 12, .lifetime = {0.5f, 0.9f},
                                               .speed = {200, 420}, .size = {30, 48}});
  fx->CoinRainFx = fx->CoinFx;
  fx->ExtraBoxFx = Particles(*layer, "ExtraBoxFx", {.sprites = {"fx_sparkle", "star_small", "fx_coin_fly"}, .burst = 30,
                                                    .rate = 14, .duration = 1, .loop = true, .lifetime = {0.7f, 1.2f},
                                                    .speed = {180, 420}, .gravity = {0, -200}, .size = {22, 44}});
  fx->NewThemeFx = Particles(*layer, "NewThemeFx", {.sprites = {"fx_sparkle", "star_small", "white_round"}, .burst = 40,
                                                    .rate = 10, .duration = 1, .loop = true, .lifetime = {1.0f, 1.6f},
                                                    .speed = {200, 500}, .size = {16, 34},
                                                    .endColor = {1, 0.85f, 0.4f, 0}});
  // Sparkles where an object lands in the box, and a pop where a tap lifts one.
  Particles(*layer, "BoxItem/fx_bjing", {.sprites = {"fx_sparkle", "star_small"}, .burst = 8,
                                         .lifetime = {0.25f, 0.45f}, .speed = {80, 180}, .gravity = {0, 0},
                                         .size = {14, 28}});
  Particles(*layer, "ClickMatchEffect/fx_xiaochu", {.sprites = {"white_round", "fx_sparkle"}, .burst = 10,
                                                    .lifetime = {0.2f, 0.35f}, .speed = {100, 220},
                                                    .gravity = {0, 0}, .size = {10, 22}});
}

}  // namespace

void GameUI::Build() {
  LocalizationManager::Instance()->InitLanguage({});
  GameObject* rootObject = GameObject::Create("UIRoot");
  rootObject->SetActive(false);  // the manager wakes with its text materials set
  ui::RectTransform::Of(*rootObject);
  rootObject->AddComponent<ui::Canvas>();
  auto* manager = rootObject->AddComponent<UIManager>();
  manager->TextMats = InstallUIStyle();
  rootObject->SetActive(true);

  buildBackground(rootObject);
  UIGamePlay::Create(rootObject);
  // Screens register by type as they are made; the banner strip carries the menu's type, so it
  // is made before the menu, which must own it. Drawing order is set by moving layers last.
  manager->uibanner = Screen<UIBanner>(rootObject, GameUILayout::Banner());
  manager->uibanner->bannerBg = &ui::RectTransform::Of(*ui::FindChildObject(manager->uibanner->gameObject(), "bannerBg"));
  manager->uiblack = buildBlack(rootObject);
  UIMenu::Create(rootObject);
  UIResult::Create(rootObject);
  UIExtraBox::Create(rootObject);
  UINewTheme::Create(rootObject);
  UITheme::Create(rootObject);
  UIPopTheme::Create(rootObject);
  manager->uibanner->transform().SetAsLastSibling();
  buildEffects(rootObject);
  manager->uiblack->transform().SetAsLastSibling();
  manager->uiloading = Screen<UILoading>(rootObject, GameUILayout::Loading());
  manager->uiloading->slider = ui::FindChild<ui::Image>(manager->uiloading->gameObject(), "Bar/Fill");
}
