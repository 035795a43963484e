#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Singleton.h"
#include "game/screens/framework/UITYPE.h"

struct ThemeData;
class UIBanner;
class UIBlack;
class UILoading;
namespace ui {
class RectTransform;
class SpriteAtlas;
struct FontMaterial;
struct Sprite;
}  // namespace ui

// The screen manager: one reference per screen, the screen that owns the back key, the
// sprite lookups, the start of the main scene and the choice of what follows a won level.
class UIManager : public SingletonComponent<UIManager> {
 public:
  using UITYPE = ::UITYPE;

  // What the back key does while a screen type owns it.
  enum class BackKey { Nothing, ScreenAction, OpenExit };
  // The screen that follows a won level.
  enum class WinScreen { Rate, NewTheme, ExtraBox, Result };

  UILoading* uiloading = nullptr;
  UIBanner* uibanner = nullptr;
  UIBlack* uiblack = nullptr;
  ui::RectTransform* mRootRect = nullptr;
  static inline UITYPE curUIType = UITYPE::MENU;
  std::vector<std::shared_ptr<ui::FontMaterial>> TextMats;
  bool AfterShowInit = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  void StartShow();
  void BackFun();
  bool IsBackListnerEnable() const { return mIsBackEnable; }
  void SetBackListnerEnable(bool enable) { mIsBackEnable = enable; }
  static BackKey BackKeyOf(UITYPE type);

  // Won-level choices, for the level just played.
  bool CheckShowRate(int levelPlayed) const;
  ThemeData* CheckShowNewTheme(int levelPlayed) const;
  ThemeData* CheckNextTheme(int levelPlayed) const;
  // Counts the win (from stored level 4 on) before the sequence runs.
  void CountWin() const;
  // The extra box opens instead of the result screen: from stored level 4, every third win.
  bool IsExtraBoxDue() const;
  // The first screen of the win sequence; normalMode false skips the rating and theme steps.
  WinScreen NextWinScreen(int levelPlayed, bool normalMode) const;
  // The step after the rating prompt (or in place of it): the new theme, the extra box or the result.
  WinScreen WinScreenAfterRate(int levelPlayed, bool normalMode = true) const;

  ui::RectTransform* RootRect();
  glm::vec2 GetRootSize();
  ui::SpriteAtlas* MainAtlas();
  ui::SpriteAtlas* ThemeAtlas();
  ui::SpriteAtlas* GameAtlas();
  ui::SpriteAtlas* ItemsAtlas();  // the kind icons, "icon_<ResName>"
  ui::SpriteAtlas* LoadingAtlas();  // the loading screen's: small, so that it is up at once
  std::shared_ptr<const ui::Sprite> GetSprite(std::string_view name);
  // From "Atlas/Theme", else from the kind icons of "Atlas/Items".
  std::shared_ptr<const ui::Sprite> GetThemeSprite(std::string_view name);
  // From "Atlas/GameRoom", else from the kind icons (the rooms' shelf pictures).
  std::shared_ptr<const ui::Sprite> GetGameSprite(std::string_view name);

 private:
  void onRootResized();
  void fitField();

  ui::SpriteAtlas* mMainAtlas = nullptr;
  ui::SpriteAtlas* mThemeAtlas = nullptr;
  ui::SpriteAtlas* mGameAtlas = nullptr;
  ui::SpriteAtlas* mItemsAtlas = nullptr;
  ui::SpriteAtlas* mLoadingAtlas = nullptr;
  bool mIsBackEnable = true;
  glm::vec2 lastRootSize_{0};
};
