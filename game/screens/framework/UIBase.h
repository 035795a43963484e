#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "game/screens/framework/UITYPE.h"

namespace ui {
class CanvasGroup;
}
class UIParticleFx;

// The base of every screen. A screen lives hidden in the scene and is shown and hidden
// through its root group (CurGroup); its element stays active, so it keeps its state.
class UIBase : public Component {
 public:
  ui::CanvasGroup* CurGroup = nullptr;
  UITYPE CurUIType = UITYPE::MENU;

  // Creation hook: finds the group; screens bind their buttons in their own Awake.
  void Awake() override;
  void OnDestroy() override;

  // Activates the element, shows the root group and takes the back key.
  virtual void ShowUI();
  // Hides the root group; the element stays active.
  virtual void CloseUI();
  // What the back key does while this screen owns it (nothing unless the screen says so).
  virtual void OnBackKey() {}
  // The root canvas changed size: re-lay what follows the screen's edges.
  virtual void OnRootResized() {}

  void InitInfo();
  bool IsShown() const;

  static void SetGroupState(ui::CanvasGroup* group, bool IsShow);
  // The pop: scale 1.1 -> 1 (show) or -> 1.1 (hide) in 0.2 s with an alpha fade alongside;
  // callback when the scale is done, the group's full state when the fade is done.
  static void ShowAnima(ui::CanvasGroup* group, bool IsShow, std::function<void()> callback = {});
  // The fade alone (0.2 s); the group's full state, then callback.
  static void ShowAlphaAnima(ui::CanvasGroup* group, bool IsShow, std::function<void()> callback = {});
  static void SetFxState(UIParticleFx* particles, bool IsShow);
  // The click every button of the screens makes.
  static void ButtonSound();

  // The live screen of a type (the one created last), or none.
  static UIBase* ScreenOf(UITYPE type);
  static void ForEachScreen(const std::function<void(UIBase&)>& visit);

  static constexpr float PopTime = 0.2f;
  static constexpr float PopScale = 1.1f;
};
