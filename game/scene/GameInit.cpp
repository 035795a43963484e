#include "game/scene/GameInit.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/data/DataManager.h"
#include "game/data/LocalizationManager.h"
#include "game/platform/Platform.h"
#include "game/platform/QualityManager.h"
#include "game/scene/GameScene.h"
#include "game/screens/framework/UILoading.h"

void GameInit::ApplyQuality() {
  RenderSettings& r = RenderSettings::Current();
  r = RenderSettings{};
  Quality q = QualityManager::CurrentQuality();
  if (q == Quality::Worst) {
    r.antiAliasing = 0;
    r.shadows = ShadowQuality::Off;
    r.textureResolution = TextureResolution::Half;
    r.anisotropicFiltering = false;
  } else if (q == Quality::Low) {
    r.antiAliasing = 0;
    r.shadows = ShadowQuality::Off;
  } else if (QualityManager::IsNoShadow) {
    r.shadows = ShadowQuality::Off;
  } else if (q == Quality::Medium) {
    r.shadows = ShadowQuality::Low;
    r.shadowCascades = 0;
    r.softShadows = false;
  } else {
    r.shadows = ShadowQuality::Medium;
    r.shadowCascades = 2;
  }
  // The weak tiers light the vertices and draw the field at a reduced size under a sharp UI.
  if (q == Quality::Worst || q == Quality::Low) {
    r.lighting = Lighting::PerVertex;
    r.renderScale = 0.75f;
  }
  // Half-size textures draw the UI about as fast as a kept picture of it is laid over, and the
  // kept picture costs a screen's worth of memory: the lowest tier draws its UI every frame.
  r.keepUIPicture = q != Quality::Worst;
  // Objects a few dozen pixels across drawn with fewer triangles, their outline within a pixel.
  r.meshErrorPixels = q == Quality::High ? 0.5f : 1.0f;
  if (QualityManager::IsNoantiAliasing) r.antiAliasing = 0;
  // A renderer that draws on the CPU pays for every sample: it draws without multisampling.
  if (QualityManager::SoftwareRenderer) r.antiAliasing = 0;
}

void GameInit::Awake() { ApplyQuality(); }

void GameInit::OnDestroy() { Engine::hooks().presented.RemoveAll(this); }

void GameInit::Start() {
  Platform::Instance();  // the bridge reports the end of the native splash the loader waits for
  Platform::ClearNotification();
  for (ui::CanvasGroup* g : LoadingImages)
    if (g) g->alpha = 0;
  LocalizationManager::Instance()->InitLanguage([this] { showLoadingPicture(); });
  // The first frame that drew the loading screen, once the window has shown it.
  Engine::hooks().presented.Add([this] {
    Log::Info("Loading screen shown (frame " + std::to_string(Time::frameCount) + ")");
    Engine::hooks().presented.RemoveAll(this);
  }, this);
  progress = 0;
  RandomMid = Random::Range(50, 60);
  RandomTop = Random::Range(80, 90);
  StartCoroutine(load());
}

void GameInit::showLoadingPicture() {
  size_t language = size_t(LocalizationManager::Localization);
  if (language < LoadingImages.size() && LoadingImages[language]) LoadingImages[language]->alpha = 1;
}

Routine GameInit::load() {
  progress = 0;
  while (!Platform::IsHaveshowFakeLoadingover) co_await NextFrame();
  DataManager::InitData();
  async = Scene::Current().LoadSceneAsync(GameScene::kGame);
}

void GameInit::Update() {
  // The bar moves under the native splash too, so that it need not catch up once it is gone.
  float reached = float(async ? RandomTop : RandomMid);
  if (progress < reached) progress = std::min(reached, progress + UILoading::kFillSpeed * Time::deltaTime);
  if (slider) slider->fillAmount = progress / 100;
  UILoading::curprogress = progress;
}
