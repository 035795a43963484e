/*
 * Starts the screens, hands over from the loading bar to the menu, routes the back key and chooses
 * the screen after a win. Start shows the loading bar, which calls StartShow when full; from then
 * on LateUpdate watches the root size and lays things out again when it changes. The back key
 * depends on the static curUIType, set by UIBase::ShowUI, and on a table with one entry per type.
 * Screens are looked up by type in UIBase's registry, and atlases load on first use.
 */
#include "game/screens/framework/UIManager.h"

#include <array>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/FontMaterial.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/core/GameDefine.h"
#include "game/data/DataManager.h"
#include "game/field/ItemManager.h"
#include "game/field/SceneController.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/FlurryManager.h"
#include "game/platform/QualityManager.h"
#include "game/platform/AudioManager.h"
#include "game/screens/framework/UIBG.h"
#include "game/screens/framework/UIBanner.h"
#include "game/screens/framework/UIBase.h"
#include "game/screens/framework/UIBlack.h"
#include "game/screens/framework/UILoading.h"

namespace {

using BackKey = UIManager::BackKey;

// The back key per screen type, in UITYPE order. ScreenAction runs the current screen's
// OnBackKey: PAUSE, GameRoomPause continue; TOOL, FreeCoin close; RATE goes back; SETTING,
// STORE, PopStore, Mission, Spin, Challenge close; THEME, PopTheme, GameRoom go back; Exit
// cancels; DragGame, ClickGame pause.
constexpr std::array<BackKey, UITYPECount> BackKeys{
    BackKey::OpenExit,      // MENU
    BackKey::Nothing,       // GAMEPLAY
    BackKey::ScreenAction,  // PAUSE
    BackKey::Nothing,       // RESULT
    BackKey::Nothing,       // LOADING
    BackKey::ScreenAction,  // TOOL
    BackKey::ScreenAction,  // RATE
    BackKey::Nothing,       // STAR
    BackKey::ScreenAction,  // SETTING
    BackKey::Nothing,       // EXTRABOX
    BackKey::ScreenAction,  // STORE
    BackKey::Nothing,       // NEWTHEME
    BackKey::ScreenAction,  // THEME
    BackKey::ScreenAction,  // PopStore
    BackKey::ScreenAction,  // Exit
    BackKey::ScreenAction,  // PopTheme
    BackKey::Nothing,       // LevelStart
    BackKey::Nothing,       // buffBuy
    BackKey::ScreenAction,  // Mission
    BackKey::ScreenAction,  // FreeCoin
    BackKey::ScreenAction,  // Spin
    BackKey::ScreenAction,  // Challenge
    BackKey::Nothing,       // ChaStart
    BackKey::ScreenAction,  // GameRoom
    BackKey::ScreenAction,  // DragGame
    BackKey::ScreenAction,  // ClickGame
    BackKey::ScreenAction,  // GameRoomPause
    BackKey::Nothing,       // BonusTime
};

// Initialising this constant registers the hook. curUIType is static, so without the hook it would
// keep its old value across an engine reset.
const bool resetHooked = [] {
  Engine::hooks().reset += [] { UIManager::curUIType = UITYPE::MENU; };
  return true;
}();

ui::SpriteAtlas* LoadAtlas(ui::SpriteAtlas*& atlas, const char* path) {
  if (!atlas) atlas = Resources::Load<ui::SpriteAtlas>(path);
  // The pointer stays null after a failed load, so each later call tries again and logs again.
  if (!atlas) Log::Error(std::string("UIManager: no atlas ") + path);
  return atlas;
}

std::shared_ptr<const ui::Sprite> SpriteIn(ui::SpriteAtlas* atlas, std::string_view name) {
  return atlas ? atlas->GetSprite(name) : nullptr;
}

}  // namespace

UIManager::BackKey UIManager::BackKeyOf(UITYPE type) {
  int i = int(type);
  // A type outside the table counts as Nothing, which keeps the index inside the array.
  return i >= 0 && i < UITYPECount ? BackKeys[i] : BackKey::Nothing;
}

void UIManager::Awake() {
  // On the lowest quality the text materials lose outline and shadow; empty entries are skipped.
  if (QualityManager::CurrentQuality() == Quality::Worst)
    for (auto& m : TextMats)
      if (m) m->outlineEnabled = m->shadowEnabled = false;
}

void UIManager::Start() {
  if (UIBase* hud = UIBase::ScreenOf(UITYPE::GAMEPLAY)) hud->gameObject().SetActive(true);
  if (uiblack) uiblack->gameObject().SetActive(true);
  // ShowUI makes LOADING the current type, for which the back key does nothing.
  if (uiloading) uiloading->ShowUI();
}

void UIManager::fitField() {
  if (SceneController* fit = SceneController::Instance()) fit->ChangeScreen();
  if (ItemManager* field = ItemManager::Instance()) field->ChangeGeneratePoint();
}

void UIManager::StartShow() {
  // Start activated this screen; CloseUI hides its group but leaves the element active.
  if (UIBase* hud = UIBase::ScreenOf(UITYPE::GAMEPLAY)) hud->CloseUI();
  // The banner comes first because InitBanner sets GameDefine::BannerHeight, which
  // uiblack->UpdateBottom reads below.
  if (uibanner) uibanner->ShowUI();
  if (UIBase* menu = UIBase::ScreenOf(UITYPE::MENU)) menu->ShowUI();
  fitField();
  if (auto* bg = UIBG::Instance()) bg->UpdateBottomSize();
  if (uiblack) uiblack->UpdateBottom();
  if (!PrefsManager::GetQualityFlag()) {
    // Setting the flag keeps a later call from reporting the quality tier again.
    PrefsManager::SetQualityFlag();
    FlurryManager::QualityFlurry(QualityManager::TierName(QualityManager::CurrentQuality()));
  }
  if (auto* audio = AudioManager::Instance()) audio->PlayMenuMusic();
  AfterShowInit = true;
  // Stores the size this layout was made for, so LateUpdate does not repeat the work straight
  // away.
  lastRootSize_ = GetRootSize();
  char line[96];
  std::snprintf(line, sizeof line, "Menu shown %.2f s after the first frame (frame %lld)", Time::realtimeSinceStartup,
                static_cast<long long>(Time::frameCount));
  Log::Info(line);
}

void UIManager::Update() { BackFun(); }

void UIManager::BackFun() {
  // UIBlack turns mIsBackEnable off during its transition; a press in that time is dropped, not
  // kept for later.
  if (!Input::GetKeyDown(KeyCode::Escape) || !mIsBackEnable) return;
  switch (BackKeyOf(curUIType)) {
    case BackKey::Nothing:
      return;
    case BackKey::OpenExit:
      if (UIBase* exit = UIBase::ScreenOf(UITYPE::Exit)) exit->ShowUI();
      return;
    case BackKey::ScreenAction:
      if (UIBase* screen = UIBase::ScreenOf(curUIType)) screen->OnBackKey();
      return;
  }
}

void UIManager::LateUpdate() {
  // Size changes before StartShow need no handling here, since StartShow lays out for the size it
  // finds.
  if (!AfterShowInit) return;
  glm::vec2 size = GetRootSize();
  if (size == lastRootSize_) return;
  lastRootSize_ = size;
  onRootResized();
}

void UIManager::onRootResized() {
  // As in StartShow, the banner height must be up to date before the transition strips use it.
  if (uibanner) uibanner->InitBanner();
  // Reaches hidden screens too, but at most one per type, since the registry has one slot for
  // each.
  UIBase::ForEachScreen([](UIBase& screen) { screen.OnRootResized(); });
  fitField();
  if (auto* bg = UIBG::Instance()) bg->UpdateBottomSize();
  if (uiblack) uiblack->UpdateBottom();
}

// The end of a level.

bool UIManager::CheckShowRate(int levelPlayed) const {
  int level = PrefsManager::GetCurLevel();
  // The modulo holds at levels 2, 6, 10 and so on: level 6 gives 8 % 4 = 0. The 64-bit cast keeps
  // the addition from overflowing at the largest int.
  return levelPlayed == level && PrefsManager::GetRateState() == 0 && (int64_t(level) + 2) % 4 == 0;
}

ThemeData* UIManager::CheckShowNewTheme(int levelPlayed) const {
  int level = PrefsManager::GetCurLevel();
  // Playing a level other than the current one offers no theme.
  if (levelPlayed != level) return nullptr;
  // The first match in list order wins. At level 4, a theme whose state is not set qualifies if
  // its UnlockLevel is 5 or lower. The result points into the list itself, so the caller must not
  // free it.
  if (auto* themes = DataManager::GetThemeDataList())
    for (ThemeData& theme : *themes)
      if (!PrefsManager::GetThemeState(theme.ID) && theme.UnlockLevel <= int64_t(level) + 1) return &theme;
  return nullptr;
}

// Works like CheckShowNewTheme without the unlock condition: it gives the first theme whose state
// is not set, however high its UnlockLevel.
ThemeData* UIManager::CheckNextTheme(int levelPlayed) const {
  if (levelPlayed != PrefsManager::GetCurLevel()) return nullptr;
  if (auto* themes = DataManager::GetThemeDataList())
    for (ThemeData& theme : *themes)
      if (!PrefsManager::GetThemeState(theme.ID)) return &theme;
  return nullptr;
}

void UIManager::CountWin() const {
  // Levels 1 to 3 are left out of the win count; level 4 is the first to count.
  if (PrefsManager::GetCurLevel() > 3) PrefsManager::SetWinTimes();
}

bool UIManager::IsExtraBoxDue() const {
  // Due at multiples of the delta: with a delta of 3, for example, 6 wins qualify and 7 do not. A
  // count of 0 also passes the modulo test.
  return PrefsManager::GetCurLevel() >= GameDefine::ExtraStartLevel &&
         PrefsManager::GetWinTimes() % GameDefine::ExtraBoxLevelDelta == 0;
}

// The priority is rate, new theme, extra box, result. Without normalMode the first two are
// skipped.
UIManager::WinScreen UIManager::NextWinScreen(int levelPlayed, bool normalMode) const {
  if (normalMode && CheckShowRate(levelPlayed)) return WinScreen::Rate;
  return WinScreenAfterRate(levelPlayed, normalMode);
}

// The same chain without the rate check, so a caller coming from the rate screen is not sent back
// to it.
UIManager::WinScreen UIManager::WinScreenAfterRate(int levelPlayed, bool normalMode) const {
  if (normalMode && CheckShowNewTheme(levelPlayed)) return WinScreen::NewTheme;
  return IsExtraBoxDue() ? WinScreen::ExtraBox : WinScreen::Result;
}

// Root and sprites.

ui::RectTransform* UIManager::RootRect() {
  if (!mRootRect) mRootRect = gameObject().GetComponent<ui::RectTransform>();
  return mRootRect;
}

glm::vec2 UIManager::GetRootSize() {
  ui::RectTransform* root = RootRect();
  // Callers get a usable size even without a root rect: a fixed 720 x 1280.
  return root ? root->size() : glm::vec2(720, 1280);
}

ui::SpriteAtlas* UIManager::MainAtlas() { return LoadAtlas(mMainAtlas, "Atlas/Match"); }
ui::SpriteAtlas* UIManager::ThemeAtlas() { return LoadAtlas(mThemeAtlas, "Atlas/Theme"); }
ui::SpriteAtlas* UIManager::GameAtlas() { return LoadAtlas(mGameAtlas, "Atlas/GameRoom"); }
ui::SpriteAtlas* UIManager::ItemsAtlas() { return LoadAtlas(mItemsAtlas, "Atlas/Items"); }
ui::SpriteAtlas* UIManager::LoadingAtlas() { return LoadAtlas(mLoadingAtlas, "Atlas/Loading"); }
std::shared_ptr<const ui::Sprite> UIManager::GetSprite(std::string_view name) { return SpriteIn(MainAtlas(), name); }
std::shared_ptr<const ui::Sprite> UIManager::GetThemeSprite(std::string_view name) {
  ui::SpriteAtlas* theme = ThemeAtlas();
  // The items atlas is tried only when the theme atlas is loaded but lacks the name. If neither
  // has it, the lookup still goes to the theme atlas; with no theme atlas the result is null.
  if (theme && !theme->HasSprite(name))
    if (ui::SpriteAtlas* items = ItemsAtlas(); items && items->HasSprite(name)) return items->GetSprite(name);
  return SpriteIn(theme, name);
}
std::shared_ptr<const ui::Sprite> UIManager::GetGameSprite(std::string_view name) {
  ui::SpriteAtlas* game = GameAtlas();
  // The same fallback to the items atlas, here for names the game atlas lacks.
  if (game && !game->HasSprite(name))
    if (ui::SpriteAtlas* items = ItemsAtlas(); items && items->HasSprite(name)) return items->GetSprite(name);
  return SpriteIn(game, name);
}
