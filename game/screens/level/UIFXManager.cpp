/*
 * Runs a layer of pooled sprites and particle bursts over the game's screens. Awake binds the
 * bursts and cameras, then Start clones the templates into pools, which works because Awake has
 * already put the burst components on the particle templates. A request turns its positions into
 * coordinates local to ParentRect, takes the next pool item by a wrapping counter and plays it, so
 * a busy pool reuses its oldest item instead of growing. Single bursts are switched on and, in
 * several cases, off again by a delayed call.
 */
#include "game/screens/level/UIFXManager.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/ScreenCamera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/FieldEvents.h"
#include "game/platform/AudioManager.h"
#include "game/platform/QualityManager.h"
#include "game/platform/Tools.h"
#include "game/screens/framework/UIBase.h"
#include "game/screens/level/CoinItem.h"
#include "game/screens/level/UIFXManagerLayout.h"
#include "game/screens/framework/UIParticleFx.h"
#include "game/screens/framework/UIParticleScale.h"

namespace {

// Pads to two digits, so ("star", 1) gives "star01"; snprintf cuts a name that would overrun the
// buffer.
std::string Numbered(const char* prefix, size_t n) {
  char name[32];
  std::snprintf(name, sizeof name, "%s%02zu", prefix, n);
  return name;
}

// Fills a pool from the template at `path` below `root` up to `size`, the template first.
template <class T, class Name>
void FillPool(std::vector<T*>& pool, Transform& root, const char* path, size_t size, Name name, bool keepScale) {
  // Without a template the pool stays as it was, and a failed Instantiate leaves it short. Users
  // therefore wrap their counters by the pool's actual size, not by the size asked for here.
  Transform* first = root.Find(path);
  if (!first) {
    Log::Warning(std::string("UIFXManager: no ") + path);
    return;
  }
  GameObject& original = first->gameObject();
  original.SetActive(false);
  if (pool.empty()) {
    // The template needs its component before the loop below, because each copy is expected to
    // bring its own along.
    T* item = original.GetComponent<T>();
    if (!item) item = original.AddComponent<T>();
    pool.push_back(item);
  }
  while (pool.size() < size) {
    GameObject* copy = Instantiate(&original, first->parent());
    if (!copy) return;
    // The name is asked for before the push, so the first clone after the template gets number 1.
    // An empty name leaves the clone's own name alone.
    std::string copyName = name(pool.size());
    if (!copyName.empty()) copy->SetName(copyName);
    if (!keepScale) copy->transform().SetLocalScale(1);
    copy->SetActive(false);
    pool.push_back(copy->GetComponent<T>());
  }
}

void Show(UIParticleFx* fx) { UIBase::SetFxState(fx, true); }
void Hide(UIParticleFx* fx) { UIBase::SetFxState(fx, false); }

}  // namespace

namespace {

// The play field's camera as the layer sees it, looked up on every use.
const ui::ScreenCamera& FieldCamera() {
  // MainCamera keeps this object's address, so it is static, while the lambdas ask for
  // Camera::main() on each call and so follow a change of camera. With no main camera a world
  // point passes through as the screen point and rays come from the UI camera.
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

}  // namespace

bool UIFXManager::EffectsOn() { return QualityManager::WillShowFx(); }

UIFXManager* UIFXManager::Create(GameObject* root) {
  return UIFXManagerLayout().Build(root)->AddComponent<UIFXManager>();
}

void UIFXManager::Awake() {
  FieldEvents::FieldCleared.Add([this] { ShowClearFx(); }, this);
  // Fields that are already set are kept; only null ones are looked up.
  if (!ParentRect) ParentRect = gameObject().GetComponent<ui::RectTransform>();
  if (!MainCamera) MainCamera = &FieldCamera();
  if (!TimeFreezeItem)
    if (Transform* icon = transform().Find("ToolFlag/TimeFreezeItem")) TimeFreezeItem = AnimaItem::Get(&icon->gameObject());
  for (const UIFXBurst& burst : UIFXBursts()) {
    Transform* host = transform().Find(burst.path);  // a layer built without the layout has none
    // A host that already carries a UIParticleFx is skipped whole, so neither its settings nor the
    // matching field below is touched.
    if (!host || host->gameObject().GetComponent<UIParticleFx>()) continue;
    auto* fx = host->gameObject().AddComponent<UIParticleFx>();
    fx->settings = burst.settings;
    if (burst.path == "StarBurst") UIstarFX = fx;
    if (burst.path == "Confetti") ClearFx.push_back(fx);
    // One burst serves both coin effects, so hiding either field stops the same particles.
    if (burst.path == "CoinBurst") CoinFx = CoinRainFx = fx;
    if (burst.path == "BuyToolBurst") BuyToolFx = fx;
    if (burst.path == "ExtraBoxFx") ExtraBoxFx = fx;
    if (burst.path == "NewThemeFx") NewThemeFx = fx;
  }
}

void UIFXManager::OnDestroy() { FieldEvents::FieldCleared.RemoveAll(this); }

void UIFXManager::Start() {
  buildPools();
  // Made once the pools are full, so it shrinks the cloned bursts as well.
  if (!gameObject().GetComponent<UIParticleScale>()) gameObject().AddComponent<UIParticleScale>();
}

void UIFXManager::buildPools() {
  Transform& root = transform();
  auto keep = [](size_t) { return std::string(); };
  if (StarArray.size() < StarPoolSize)
    FillPool(StarArray, root, "Stars/star00", StarPoolSize, [](size_t n) { return Numbered("star", n); }, false);
  // Set after the fill so that the clones get the layer's curve as well as the template.
  for (AnimaItem* star : StarArray) star->StarScaleCurve = StarScaleCurve;
  if (TimeFreezeItem) TimeFreezeItem->StarScaleCurve = StarScaleCurve;
  if (CoinsArray.size() < CoinPoolSize) FillPool(CoinsArray, root, "Coins/Coin00", CoinPoolSize, keep, false);
  // With effects off, the two particle pools below are not filled, which is why their users test
  // for an empty list.
  if (!EffectsOn()) return;
  if (BoxItemFxList.size() <= 4)
    FillPool(BoxItemFxList, root, "BoxItem/fx_bjing", 5, [](size_t n) { return Numbered("bjint", n); }, false);
  if (ClickEffectList.size() <= 5) FillPool(ClickEffectList, root, "ClickMatchEffect/fx_xiaochu", 6, keep, true);
}

// Conversions.

glm::vec2 UIFXManager::GetUIPosByWorldCamera(glm::vec3 StartPos) const {
  // Goes from field world to screen to ParentRect. Without a field camera the world x and y count
  // as screen pixels, and without ParentRect the result is (0, 0).
  glm::vec2 screen = MainCamera ? ui::RectTransformUtility::WorldToScreenPoint(MainCamera, StartPos) : glm::vec2(StartPos);
  glm::vec2 local{0};
  if (ParentRect) ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*ParentRect, screen, UICamera, local);
  return local;
}

glm::vec2 UIFXManager::GetUIPosByUICamera(glm::vec3 EndPos) const {
  glm::vec2 screen = ui::RectTransformUtility::WorldToScreenPoint(UICamera, EndPos);
  glm::vec2 local{0};
  if (ParentRect) ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*ParentRect, screen, UICamera, local);
  return local;
}

// The reverse trip: a UI position becomes a screen point, then the point zOffset along the field
// camera's ray through it. Without a field camera the screen point is returned with zOffset as its
// z.
glm::vec3 UIFXManager::GetUIPosToWorldPos(glm::vec3 uipos, float zOffset) const {
  glm::vec2 screen = ui::RectTransformUtility::WorldToScreenPoint(UICamera, uipos);
  if (!MainCamera) return {screen, zOffset};
  return ui::RectTransformUtility::ScreenPointToRay(MainCamera, screen).GetPoint(zOffset);
}

glm::vec2 UIFXManager::GetViewPosByWorldCamera(glm::vec3 StartPos) const {
  glm::vec2 screen = MainCamera ? ui::RectTransformUtility::WorldToScreenPoint(MainCamera, StartPos) : glm::vec2(StartPos);
  // Gives a fraction of the screen: x = 270 on a screen 1080 wide becomes 0.25.
  return screen / glm::vec2(float(Screen::width), float(Screen::height));
}

// Stars and icons.

float UIFXManager::MatchStarDelay(int num, int i) { return float(num - 1) * 0.1f / float(num) * float(i) + 0.2f; }

// The counter is wrapped before use as well as after, since it is public and the pool's size can
// differ from when it was last set. With 20 stars, the 21st request gets the first star again.
AnimaItem* UIFXManager::nextStar() {
  if (StarArray.empty()) return nullptr;
  StarCounter %= int(StarArray.size());
  AnimaItem* star = StarArray[StarCounter];
  StarCounter = (StarCounter + 1) % int(StarArray.size());
  return star;
}

// StartPos lies in the play field and EndPos in the UI, hence the two conversions. An empty pool
// drops the stars without calling CallBack, so callers that count landings must test StarArray
// first.
void UIFXManager::ShowMatchCollectStar(int num, glm::vec3 StartPos, glm::vec3 EndPos,
                                       GameDefine::OnDelegateEvent CallBack) {
  glm::vec2 s = GetUIPosByWorldCamera(StartPos), e = GetUIPosByUICamera(EndPos);
  // i starts at 1 to spread the delays: three stars leave after about 0.27, 0.33 and 0.4 s, a
  // single one after 0.2 s.
  for (int i = 1; i <= num; ++i)
    if (AnimaItem* star = nextStar())
      star->PlayJumpCollect(MatchStarDelay(num, i), s, e, CallBack, [this](glm::vec2 p) { ShowStarUIFX(p); });
}

void UIFXManager::ShowTimeToStarFx(glm::vec3 StartPos, glm::vec3 EndPos, int Num, float deltatime,
                                   GameDefine::OnDelegateEvent CallBack) {
  StartCoroutine(timeToStars(GetUIPosByUICamera(StartPos), GetUIPosByUICamera(EndPos), Num, deltatime, CallBack));
}

// The parameters are taken by value because the coroutine goes on after its caller has returned.
// Five stars at 0.15 s start at 0, 0.15, 0.3, 0.45 and 0.6 s.
Routine UIFXManager::timeToStars(glm::vec2 s, glm::vec2 e, int Num, float deltatime,
                                 GameDefine::OnDelegateEvent CallBack) {
  for (int i = 0; i < Num; ++i) {
    // Tested on each round, since the pool may change during a wait and an empty one would mean a
    // modulo by zero.
    if (StarArray.empty()) co_return;
    StarArray[StarCounter % StarArray.size()]->PlayCollect(s, e, CallBack, nullptr);
    co_await WaitForSeconds(deltatime);
    StarCounter = (StarCounter + 1) % int(StarArray.size());
  }
}

void UIFXManager::ShowChallengeTargetStar(glm::vec3 startpos, glm::vec3 endpos) {
  if (AnimaItem* star = nextStar())
    star->PlayChallengeStar(GetUIPosByUICamera(startpos), GetUIPosByUICamera(endpos),
                            [this](glm::vec2 p) { ShowStarUIFX(p); });
}

void UIFXManager::ShowToolFlag(GameDefine::ToolType tooltype, glm::vec3 StartPos, glm::vec3 EndPos,
                               GameDefine::OnDelegateEvent CallBack) {
  // Other tools have no flying icon here; this return does not call CallBack.
  if (tooltype != GameDefine::ToolType::TimeFreeze || !TimeFreezeItem) return;
  TimeFreezeItem->PlayToolJumpCollect(0, GetUIPosByUICamera(StartPos), GetUIPosByUICamera(EndPos), CallBack, nullptr);
}

void UIFXManager::ShowStarUIFX(glm::vec2 Pos) {
  // All landings share one burst. While it shows, further landings are skipped, so stars arriving
  // within the same 0.5 s give one sparkle.
  if (UIStarIsShow || !UIstarFX) return;
  UIStarIsShow = true;
  placeAt(UIstarFX, Pos);
  Show(UIstarFX);
  Tools::StartDelayShow(this, 0.5f, [this] {
    Hide(UIstarFX);
    UIStarIsShow = false;
  });
}

void UIFXManager::ClearAllStar() {
  for (AnimaItem* star : StarArray) star->StopAnima();
}

// Coins.

void UIFXManager::PlayCoinCollectNew(Transform* _tra, glm::vec3 end, int coinnum, float radius) {
  if (!_tra || CoinsArray.empty()) return;
  glm::vec2 s = GetUIPosByUICamera(_tra->position()), e = GetUIPosByUICamera(end);
  for (int i = 0; i < coinnum; ++i) {
    // Advances before use, so a fresh layer starts with coin 1. Asking for more coins than the
    // pool holds restarts some already sent.
    Coins_Counter = (Coins_Counter + 1) % int(CoinsArray.size());
    CoinsArray[Coins_Counter]->PlayJumpCollect(s, e, radius);
  }
}

// Particle effects.

void UIFXManager::placeAt(UIParticleFx* fx, glm::vec2 pos) const {
  // pos is local to ParentRect, but the burst may hang under another node, such as a pool's own
  // panel, so the point goes through world space into the parent's space.
  if (!fx) return;
  glm::vec3 world = ParentRect ? ParentRect->transform().TransformPoint({pos, 0}) : glm::vec3(pos, 0);
  Transform* parent = fx->transform().parent();
  fx->transform().SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

void UIFXManager::ShowClearFx() {
  for (UIParticleFx* fx : ClearFx) Show(fx);
  Tools::StartDelayShow(this, 3, [this] {
    for (UIParticleFx* fx : ClearFx) Hide(fx);
  });
}

void UIFXManager::ShowCoinFx() {
  if (auto* audio = AudioManager::Instance()) audio->PlayCoinSound();
  Show(CoinFx);
  Tools::StartDelayShow(this, 3, [this] { Hide(CoinFx), Hide(CoinRainFx); });
}

void UIFXManager::ShowCoinRainFx() {
  if (auto* audio = AudioManager::Instance()) audio->PlayCoinSound();
  Show(CoinRainFx);
  Tools::StartDelayShow(this, 3, [this] { Hide(CoinFx), Hide(CoinRainFx); });
}

void UIFXManager::ShowExtraBoxFx() {
  Show(ExtraBoxFx);
  // This burst is set to loop, so it needs the timer or an earlier HideExtraBoxFx to end it.
  Tools::StartDelayShow(this, 5, [this] { Hide(ExtraBoxFx); });
}
void UIFXManager::HideExtraBoxFx() { Hide(ExtraBoxFx); }
// Also a looping burst, but with no timer: whoever shows it has to call HideNewThemeFx.
void UIFXManager::ShowNewThemeFx() { Show(NewThemeFx); }
void UIFXManager::HideNewThemeFx() { Hide(NewThemeFx); }
void UIFXManager::ShowSpinFx() { Show(SpinEffect); }
void UIFXManager::HideSpinFx() { Hide(SpinEffect); }

void UIFXManager::ShowBuyToolFx(glm::vec3 Pos) {
  placeAt(BuyToolFx, GetUIPosByUICamera(Pos));
  Show(BuyToolFx);
}

void UIFXManager::ShowClickMatchEffect(glm::vec3 Pos) {
  if (!EffectsOn() || ClickEffectList.empty()) return;
  // Stepping through the ring lets quick taps overlap; with six bursts the seventh tap takes the
  // first one over. Pos must be a UI position, not a field one.
  ClickEffectCounter = (ClickEffectCounter + 1) % int(ClickEffectList.size());
  UIParticleFx* fx = ClickEffectList[ClickEffectCounter];
  placeAt(fx, GetUIPosByUICamera(Pos));
  Show(fx);
}

void UIFXManager::HideAllClickMatchEffect() {
  for (UIParticleFx* fx : ClickEffectList) Hide(fx);
}

// Hands out the next burst without placing or showing it, which is left to the caller. The result
// is null when the pool is empty, as when effects were off at Start.
UIParticleFx* UIFXManager::GetBoxItemFx() {
  if (BoxItemFxList.empty()) return nullptr;
  ItemFxCounter = (ItemFxCounter + 1) % int(BoxItemFxList.size());
  return BoxItemFxList[ItemFxCounter];
}
