#pragma once
#include "game/screens/framework/UIBase.h"

// A screen with a rewarded-video button: from its creation to its end it is told each time a
// video becomes ready or stops being ready, and shows its live or greyed button for it.
class VideoScreen : public UIBase {
 public:
  void Awake() override;
  void OnDestroy() override;

  virtual void UpdateVideoBtn(bool ready) = 0;

 protected:
  // Shown in full and taking taps.
  static bool Interactive(const ui::CanvasGroup* group);
};
