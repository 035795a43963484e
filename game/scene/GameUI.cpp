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
#include "game/screens/level/UIResult.h"
#include "game/screens/menu/UIMenu.h"
#include "game/meta/UIPopStore.h"
#include "game/meta/UIStore.h"
#include "game/screens/level/UItoturial.h"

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
  fx->BuyToolFx = Particles(*layer, "BuyToolBurst", {.sprites = {"fx_sparkle", "star_small", "fx_coin_fly"}, .burst = 16,
                                                     .lifetime = {0.35f, 0.6f}, .speed = {140, 320}, .gravity = {0, 0},
                                                     .size = {18, 34}});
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
  UItoturial::Create(rootObject);  // over the HUD, which its spotlight dims
  // Screens register by type as they are made; the banner strip carries the menu's type, so it
  // is made before the menu, which must own it. Drawing order is set by moving layers last.
  manager->uibanner = Screen<UIBanner>(rootObject, GameUILayout::Banner());
  manager->uibanner->bannerBg = &ui::RectTransform::Of(*ui::FindChildObject(manager->uibanner->gameObject(), "bannerBg"));
  manager->uiblack = buildBlack(rootObject);
  UIMenu::Create(rootObject);
  UIResult::Create(rootObject);
  UIStore::Create(rootObject);
  UIPopStore::Create(rootObject);
  manager->uibanner->transform().SetAsLastSibling();
  buildEffects(rootObject);
  manager->uiblack->transform().SetAsLastSibling();
  manager->uiloading = Screen<UILoading>(rootObject, GameUILayout::Loading());
  manager->uiloading->slider = ui::FindChild<ui::Image>(manager->uiloading->gameObject(), "Bar/Fill");
}
