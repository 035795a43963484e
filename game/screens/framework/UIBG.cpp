/*
 * Shows one theme's background at a time and runs that theme's extras. Awake() collects the groups
 * and extras and subscribes to theme changes and matches, and Start() applies the current theme.
 * From then on UpdateThemeBg() switches the groups, particles, crab and flowers, while
 * LateUpdate() sets the visibility of the whole and loads the picture for CurBgID. Theme numbers
 * start at 1, so theme n stands at index n - 1 in BGGroupList.
 */
#include "game/screens/framework/UIBG.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/Image.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Tween.h"
#include "game/core/FieldEvents.h"
#include "game/core/GameDefine.h"
#include "game/core/ThemeEvents.h"
#include "game/data/DataManager.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/Tools.h"
#include "game/screens/framework/UIBGLayout.h"
#include "game/screens/framework/UIBase.h"
#include "game/screens/framework/UILoading.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/framework/UIParticleFx.h"
#include "game/screens/framework/UISpriteAnima.h"

UIBG* UIBG::Create(GameObject* root) {
  auto* themes = DataManager::GetThemeDataList();
  // Without a theme list one background is still built. The layout comes before the component,
  // since Awake() looks for the finished children.
  return UIBGLayout(themes ? int(themes->size()) : 1).Build(root)->AddComponent<UIBG>();
}

namespace {

std::vector<std::string> Frames(const char* stem, int count) {
  std::vector<std::string> frames;
  for (int i = 0; i < count; ++i) frames.push_back(stem + std::to_string(i));
  return frames;
}

// The crab scuttles sideways and back, facing the way it walks, or stands and waves.
UISpriteAnima* Crab(GameObject& crab) {
  auto* anima = crab.AddComponent<UISpriteAnima>();
  UISpriteAnima::Clip walk{.name = "anim01", .frames = Frames("bg_crab_walk_", 4), .fps = 10, .length = 2.4f,
                           .restFrame = "bg_crab_walk_1"};
  walk.motion = [](Transform& t, float length) {
    // The walk ends where it began, so a new one must not start midway, or the crab would drift
    // from its place. In its loop, crab() waits at least 5 seconds after starting a walk of 2.4.
    glm::vec3 start = t.localPosition();
    Tweens::Kill(&t);
    t.SetLocalScale({1, 1, 1});
    // Half the length each way: 220 to the left in 1.2 seconds, then a flip of the x scale turns
    // the crab round for the 1.2 seconds back.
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
UISpriteAnima* Flower(GameObject& flower, const char* stem) {
  auto* anima = flower.AddComponent<UISpriteAnima>();
  std::vector<std::string> frames = Frames(stem, 4);
  // The first frame is repeated at the end: five frames at 10 a second fill the 0.5 seconds
  // exactly, and the flower finishes on its resting frame.
  frames.push_back(frames.front());
  UISpriteAnima::Clip sway{.name = "Flower", .frames = frames, .fps = 10, .length = 0.5f, .restFrame = frames.front()};
  sway.motion = [](Transform& t, float length) {
    // Matches can follow each other faster than the half-second sway. Stopping the old punch and
    // resetting the scale keeps a flower from starting the next one at a size left over from the
    // last.
    Tweens::Kill(&t);
    t.SetLocalScale(1.0f);
    Tweens::PunchScale(t, glm::vec3(0.12f), length, 4, 0.5f);
  };
  anima->clips = {sway};
  return anima;
}

}  // namespace

void UIBG::Awake() {
  // One pass over the children, which stand in theme order: a lookup by name for each theme
  // would cost the square of the theme count.
  int next = 1;
  // Only the next expected number is accepted, so index and theme cannot slip apart: with BG1, BG2
  // and BG4, the first two are collected and BG4 is left out.
  for (Transform* child : transform().children())
    if (child->gameObject().name() == "BG" + std::to_string(next)) {
      // Added even when the child has no group, so the later themes keep their index;
      // loadPicture() checks for the null.
      BGGroupList.push_back(child->gameObject().GetComponent<ui::CanvasGroup>());
      ++next;
    }
  if (Transform* bottom = transform().Find("Bottom")) BottomRectList.push_back(&ui::RectTransform::Of(bottom->gameObject()));
  bindExtras();
  ThemeEvents::ThemeChanged.Add([this](const std::string& id) { UpdateThemeBg(id); }, this);
  FieldEvents::Matched.Add([this](glm::vec3) { ShowMatchEffect(); }, this);
}

// Both handlers hold this component, so they have to be gone before it is.
void UIBG::OnDestroy() {
  ThemeEvents::ThemeChanged.RemoveAll(this);
  FieldEvents::Matched.RemoveAll(this);
}

void UIBG::bindExtras() {
  GameObject& o = gameObject();
  SpaceFx = UIParticleFx::AddTo(o, "SpaceFx",
                                {.sprites = {"fx_space_star", "fx_space_dot"}, .burst = 30, .rate = 12, .duration = 1,
                                 .loop = true, .lifetime = {3, 3}, .speed = {10, 25}, .direction = 90, .spread = 30,
                                 .area = {720, 1280}, .gravity = {0, 0}, .size = {10, 28}, .endScale = 1,
                                 .spin = {0, 0}, .twinkle = true, .maxParticles = 60},
                                false);
  NightFx = UIParticleFx::AddTo(o, "NightFx",
                                {.sprites = {"fx_night_firefly", "fx_night_firefly", "fx_night_star"}, .burst = 18,
                                 .rate = 4, .duration = 1, .loop = true, .lifetime = {4, 6}, .speed = {20, 40},
                                 .area = {720, 850}, .gravity = {0, 0}, .size = {14, 26}, .endScale = 1,
                                 .spin = {0, 0}, .twinkle = true, .maxParticles = 30},
                                false);
  if (GameObject* crab = ui::FindChildObject(o, "Crab")) PangxieAnima = Crab(*crab);
  if (GameObject* flowers = ui::FindChildObject(o, "Flowers"))
    for (Transform* child : flowers->transform().children()) {
      // True when the name starts with "Blossom"; any other child gets the flower frames.
      bool blossom = child->gameObject().name().rfind("Blossom", 0) == 0;
      FlowerAnima.push_back(Flower(child->gameObject(), blossom ? "bg_blossom_" : "bg_flower_"));
    }
}

void UIBG::LateUpdate() {
  UIBase* menu = UIBase::ScreenOf(UITYPE::MENU);
  UIManager* manager = UIManager::Instance();
  bool loading = manager && manager->uiloading && manager->uiloading->gameObject().activeSelf();
  UIBase::SetGroupState(gameObject().GetComponent<ui::CanvasGroup>(), loading || (menu && menu->IsShown()));
  // Called even while the background is hidden, so a theme changed out of sight has its picture
  // before it is next shown.
  loadPicture();
}

void UIBG::loadPicture() {
  // Gives 0 for an id that is not a number, and also before the first theme is set; the range
  // check then ends the call.
  int shown = std::atoi(CurBgID.c_str());
  if (shown <= 0 || shown > int(BGGroupList.size()) || !BGGroupList[size_t(shown - 1)]) return;
  if (shown == pictureTried_) return;  // a picture that could not be read is not read again every frame
  pictureTried_ = shown;
  auto* picture = ui::FindChild<ui::RawImage>(BGGroupList[size_t(shown - 1)]->gameObject(), "Picture");
  // pictureTried_ remembers only the last theme. Going from 3 to 5 and back to 3 gets this far
  // again, and the texture already in place prevents a second load.
  if (!picture || picture->texture) return;
  picture->texture = Resources::LoadShared<::Image>(PicturePath(std::to_string(shown)));
  // The tint is applied only when the load failed, so a real picture keeps its own colours.
  if (!picture->texture) picture->color = {0.55f, 0.8f, 1.0f, 1};
}

std::string UIBG::PicturePath(const std::string& themeId) {
  char path[40];
  // Pads to two digits: "3" gives 03 and "12" gives 12. Even the longest int, 11 characters with
  // its sign, needs 37 of the 40 bytes.
  std::snprintf(path, sizeof path, "Backgrounds/bg_theme_%02d.png", std::atoi(themeId.c_str()));
  return path;
}

void UIBG::UpdateBg() { UpdateThemeBg(PrefsManager::GetCurTheme()); }

void UIBG::UpdateThemeBg(const std::string& id) {
  // A repeated id changes nothing, so the crab's routine is not restarted by it. Before the first
  // theme CurBgID is empty, which lets the first real id through.
  if (!CurBgID.empty() && id == CurBgID) return;
  CurBgID = id;
  // Theme "3" gives index 2. An id outside the list matches no index, and then every group is
  // switched off.
  int shown = std::atoi(id.c_str()) - 1;
  for (int i = 0; i < int(BGGroupList.size()); ++i) Tools::SetGroupState(BGGroupList[i], i == shown);
  UIBase::SetFxState(SpaceFx, id == "6");
  UIBase::SetFxState(NightFx, id == "11");
  IsShowPangxie = id == "4";
  if (PangxieAnima) {
    PangxieAnima->gameObject().SetActive(IsShowPangxie);
    // The old routine is stopped first; otherwise two loops could drive the same crab after a
    // return to this theme.
    if (crab_) StopCoroutine(crab_);
    crab_ = IsShowPangxie ? StartCoroutine(crab()) : RoutineHandle{};
  }
  IsShowFlower = id == "2";
  for (UISpriteAnima* flower : FlowerAnima)
    if (flower) flower->gameObject().SetActive(IsShowFlower);
}

// The flag is read only at the top of a round, which can last 17 seconds of waiting (1 + 8 + 8).
// That is why UpdateThemeBg() stops the routine instead of relying on the flag alone.
Routine UIBG::crab() {
  while (IsShowPangxie && PangxieAnima) {
    co_await WaitForSeconds(1);
    PangxieAnima->PlayAnima("anim01");
    co_await WaitForSeconds(Random::Range(5.0f, 8.0f));
    PangxieAnima->PlayAnima("anim02");
    co_await WaitForSeconds(Random::Range(5.0f, 8.0f));
  }
}

// Matches are reported under every theme, so this returns early unless the flowers are on show.
void UIBG::ShowMatchEffect() {
  if (!IsShowFlower) return;
  for (UISpriteAnima* flower : FlowerAnima)
    if (flower) flower->PlayAnima("Flower");
}

// Takes the banner height as it is at the time of the call, so it has to be called again after
// that height changes.
void UIBG::UpdateBottomSize() {
  for (ui::RectTransform* r : BottomRectList)
    if (r) r->SetSizeDelta({0, GameDefine::BannerHeight});
}
