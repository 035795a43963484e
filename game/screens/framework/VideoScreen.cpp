/*
 * The video subscription captures this screen, so subclasses overriding Awake or OnDestroy must
 * still call these versions to add and remove it.
 */
#include "game/screens/framework/VideoScreen.h"

#include "engine/ui/CanvasGroup.h"
#include "game/platform/Platform.h"

void VideoScreen::Awake() {
  UIBase::Awake();
  Platform::OnVideoAdsStateChange.Add([this](bool ready) { UpdateVideoBtn(ready); }, this);
}

void VideoScreen::OnDestroy() {
  Platform::OnVideoAdsStateChange.RemoveAll(this);
  UIBase::OnDestroy();
}

bool VideoScreen::Interactive(const ui::CanvasGroup* group) {
  return group && group->alpha == 1 && group->interactable;
}
