#pragma once
#include <vector>

#include "game/core/Timer.h"
#include "game/screens/framework/UIBase.h"

struct ThemeData;
class GameObject;
class ItemBase;
class UIFakeShow;
namespace ui {
class RawImage;
class Slider;
class Text;
}  // namespace ui

// Shown in the win sequence when the level just won opens a theme: the bar runs to the new
// theme, then its kinds pop up in a 3D preview. The theme is unlocked and made current as the
// screen opens; Collect goes on to the extra box or the result screen.
class UINewTheme : public UIBase {
 public:
  UINewTheme() { CurUIType = UITYPE::NEWTHEME; }
  static UINewTheme* Get();
  static UINewTheme* Create(GameObject* root);

  GameObject* CollectBtn = nullptr;
  UIFakeShow* FakeBox = nullptr;
  std::vector<ItemBase*> BaseList;
  ui::RawImage* ItemPic = nullptr;
  std::vector<ui::CanvasGroup*> ThemeList, TitleList;
  ui::CanvasGroup *SliderGroup = nullptr, *poppanel = nullptr;
  ui::Slider* curSlider = nullptr;
  ui::Text* SliderText = nullptr;
  Timer SliderTimer;
  float SliderSlipMaxTime = 1, StartNum = 0, TargetNum = 100;
  int MaxLevel = 0, MinLevel = 0;
  ThemeData* CurTheme = nullptr;

  void Awake() override;
  void Update() override;
  // The win sequence's step: the theme the level just won opens.
  void ShowUI() override;
  void ShowUI(ThemeData& theme);
  void CloseUI() override;
  void OnClickCollect();
  bool IsRevealed() const;

 private:
  void bind(GameObject& root);
  void updateSlider(float v);
  void InitShowBox(ThemeData& theme);
  Routine reveal();
  RoutineHandle reveal_;
};
