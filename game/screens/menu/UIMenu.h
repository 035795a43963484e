/*
 * Holds the widgets of two alternative layouts side by side: OldGroup has just the store and theme
 * buttons, while NewGroup has those and the mission, spin, free coin, daily, level and room
 * entries. ShowUI makes one group visible at a time. Pointers start null and are looked up by bind
 * during Awake, so the refresh methods belong after it.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/screens/framework/UIBase.h"

class GameObject;
class RotateSelf;
class ThemeLogo;
namespace ui {
class Text;
}

// The home screen: play, coins, the current theme's logo, the entries to the meta-game
// screens with their markers and unlock levels, the once-a-day log-on step, and the play
// button's idle animation.
class UIMenu : public UIBase {
 public:
  UIMenu() { CurUIType = UITYPE::MENU; }
  static UIMenu* Get();
  // Builds the menu under the UI root with one logo per theme.
  static UIMenu* Create(GameObject* root);

  GameObject *StartBtn = nullptr, *SettingBtn = nullptr, *ShopBtn = nullptr, *ThemeLogoBtn = nullptr,
             *ThemeObjBtn = nullptr, *ThemeBGBtn = nullptr, *gameRoomBtn = nullptr;
  ui::Text* CoinLabel = nullptr;
  // In theme order: entry i is filled from theme i of the data list. The logos belong to the scene
  // tree.
  std::vector<ThemeLogo*> LogoItemList;
  // The theme the logos were last switched to, kept to skip repeated switches.
  std::string CurThemeID;
  // Doubles as the on switch of the idle animation: empty means that pending delays do nothing.
  std::function<void()> StartCallBack;
  ui::Text* NumInputFiled = nullptr;
  ui::CanvasGroup *ShopTips = nullptr, *OldGroup = nullptr, *NewGroup = nullptr;
  GameObject *ThemeBGBtnNew = nullptr, *ShopBtnNew = nullptr;
  ui::CanvasGroup* ShopTipsNew = nullptr;
  GameObject* MissionBtn = nullptr;
  ui::CanvasGroup* MissionLockGroup = nullptr;
  ui::Text* MissionUnlockLabel = nullptr;
  ui::CanvasGroup* MissionTips = nullptr;
  ui::Text* MissionNumLabel = nullptr;
  GameObject *FreeCoinBtn = nullptr, *SpinBtn = nullptr, *DailyBtn = nullptr, *DailyLockBtn = nullptr;
  ui::CanvasGroup *FreeCoinGroup = nullptr, *SpinGroup = nullptr, *FreeCoinTips = nullptr, *SpinTips = nullptr,
                  *DailyLockGroup = nullptr;
  RotateSelf* SpinRotateAnima = nullptr;
  // Seconds to wait as of the last refresh; a negative value means available now, which is also
  // the starting state.
  int64_t FreeCoinRemainTime = -1, SpinRemainTime = -1;
  float temptime = 0;

  void Awake() override;
  void OnDestroy() override;
  void ShowUI() override;
  void CloseUI() override;

  void UpdateCoin();
  void UpdateCoin(int value);
  void UpdateShopTips();
  void UpdateMissionTips();
  void refershFreeCoin();
  void RefreshSpin();
  void UpdateThemeLogo();
  void UpdateThemeLogo(const std::string& SelectId);
  void SetStartAnimaState(bool IsShow);
  void UpdateDailyChallenge() {}
  // The typed level number, or -1 without an input field or when its text is not a whole number.
  int GetLevelNum() const;
  // True when a saved field can be resumed, in which case play skips the start screen.
  bool CheckSaveLevel() const;

  void OnClickStart();
  void OnClickSetting();
  void OnClickShop();
  void OnClickLevelBtn();
  void OnClickThemeBtn();
  void OnClickThemebgBtn();
  void OnClickMissionBtn();
  void OnClickFreeCoinBtn();
  void OnClickSpinBtn();
  void OnClickDaily();
  void OnClickDailyLockBtn(GameObject* button);
  void OnClickGameRoomBtn();

 private:
  void bind(GameObject& root);
  void InitOtherSystemInfo();
  void UpdateTimeCountDown();
  void PlayStartAnima();
  void startLevel();
};
