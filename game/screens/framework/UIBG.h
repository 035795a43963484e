#pragma once
#include <string>
#include <vector>

#include "game/core/Singleton.h"

class UIParticleFx;
class UISpriteAnima;
namespace ui {
class CanvasGroup;
class RectTransform;
}  // namespace ui

// The theme background behind every screen, one group per theme (theme "1" first), with
// the moving extras of some themes: stars in space ("6"), fireflies at night ("11"), a crab
// on the beach ("4") and flowers that sway on every match in the garden ("2").
// Each theme's picture is "Backgrounds/bg_theme_NN.png"; a plain sky stands in without it.
class UIBG : public SingletonComponent<UIBG> {
 public:
  std::vector<ui::CanvasGroup*> BGGroupList;
  std::string CurBgID;
  std::vector<ui::RectTransform*> BottomRectList;
  UIParticleFx* SpaceFx = nullptr;
  UIParticleFx* NightFx = nullptr;
  UISpriteAnima* PangxieAnima = nullptr;
  bool IsShowPangxie = false;
  bool IsShowFlower = false;
  std::vector<UISpriteAnima*> FlowerAnima;

  // Builds one background per theme under root, with the extras.
  static UIBG* Create(GameObject* root);
  // The backdrop picture of a theme ("1" -> "Backgrounds/bg_theme_01.png").
  static std::string PicturePath(const std::string& themeId);
  // Finds its parts; follows the current theme, and sways the flowers on every match.
  void Awake() override;
  void OnDestroy() override;
  void Start() override { UpdateBg(); }
  // Shows only behind the menu and the loading bar (the field covers it in play), and reads
  // the shown theme's picture the first time it is needed.
  void LateUpdate() override;

  void UpdateBg();
  void UpdateThemeBg(const std::string& id);
  void ShowMatchEffect();
  void UpdateBottomSize();

 private:
  void loadPicture();
  void bindExtras();
  Routine crab();
  RoutineHandle crab_;
  int pictureTried_ = 0;  // the theme whose picture was last looked for
};
