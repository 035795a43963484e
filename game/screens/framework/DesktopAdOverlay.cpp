/*
 * Polls a shared activity object every frame and mirrors its state onto three groups: a cover, a
 * banner and a toast. The canvas is built on the first frame that has something to show and is
 * then kept, so later frames just switch groups and refresh texts. Button clicks travel the other
 * way, to the activity, while vibration arrives through an event. The activity has to be set
 * before Start runs, or the vibration handler is not attached.
 */
#include "game/screens/framework/DesktopAdOverlay.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameDefine.h"
#include "game/field/ShakeEffect.h"
#include "game/platform/DesktopActivity.h"
#include "game/platform/Tools.h"
#include "game/screens/framework/EventTriggerListener.h"

namespace {

// The node names double as the lookup paths in build, so a renamed node must be renamed there too.
ui::layout::Node OverlayLayout() {
  using namespace ui::layout;
  using ui::TextAnchor;
  return Panel("NativeOverlay").Stretch().Children({
      Panel("Banner").StretchX().At(TextAnchor::LowerCenter).Size(720, 100).Group(false).Children({
          Picture("Strip", "white").Stretch().Color({0.93f, 0.94f, 0.96f, 1}),
          Label("Text", "Ad").Stretch().FontSize(30).Align(TextAnchor::MiddleCenter).Color({0.45f, 0.48f, 0.55f, 1}),
      }),
      Panel("Toast").At(TextAnchor::LowerCenter, 0, 260).Size(620, 90).Group(false).Children({
          Picture("Back", "panel_dark").Sliced().Stretch().Color({1, 1, 1, 0.92f}),
          Label("Text", "").Stretch(24, 8, 24, 8).FontSize(30).Align(TextAnchor::MiddleCenter),
      }),
      Panel("Cover").Stretch().Group(false).Children({
          Picture("Dim", "white").Stretch().Color({0.07f, 0.09f, 0.15f, 0.97f}),
          Label("Title", "Advertisement").At(TextAnchor::MiddleCenter, 0, 220).Size(640, 90).FontSize(52)
              .Align(TextAnchor::MiddleCenter),
          Label("Countdown", "5").At(TextAnchor::MiddleCenter, 0, 40).Size(300, 200).FontSize(150)
              .Align(TextAnchor::MiddleCenter).Color({1, 0.85f, 0.3f, 1}),
          Button("Skip", "btn_grey").Sliced().At(TextAnchor::UpperRight, -40, -60).Size(200, 90)
              .Child(Label("Label", "Skip").Stretch().FontSize(36).Align(TextAnchor::MiddleCenter)),
          Button("Close", "btn_green").Sliced().At(TextAnchor::MiddleCenter, 0, -200).Size(360, 120)
              .Child(Label("Label", "Close").Stretch().FontSize(44).Align(TextAnchor::MiddleCenter)),
      }),
  });
}

}  // namespace

void DesktopAdOverlay::Start() {
  if (activity) vibrateHandler_ = activity->onVibrate.Add([this](float s) { shakeCamera(s); }, this);
}

void DesktopAdOverlay::OnDestroy() {
  // The handler captures this component, and the shared activity may outlive it; the tag passed to
  // Add in Start is what finds the handler again here.
  if (activity) activity->onVibrate.RemoveAll(this);
}

void DesktopAdOverlay::build() {
  GameObject* canvasObject = GameObject::Create("NativeOverlayCanvas", &transform());
  ui::RectTransform::Of(*canvasObject);
  auto* canvas = canvasObject->AddComponent<ui::Canvas>();
  canvas->sortingOrder = 1000;
  canvas->expand = true;
  root_ = OverlayLayout().Build(canvasObject);
  cover_ = ui::FindChild<ui::CanvasGroup>(*root_, "Cover");
  banner_ = ui::FindChild<ui::CanvasGroup>(*root_, "Banner");
  toast_ = ui::FindChild<ui::CanvasGroup>(*root_, "Toast");
  countdown_ = ui::FindChild<ui::Text>(*root_, "Cover/Countdown");
  title_ = ui::FindChild<ui::Text>(*root_, "Cover/Title");
  toastText_ = ui::FindChild<ui::Text>(*root_, "Toast/Text");
  skip_ = ui::FindChildObject(*root_, "Cover/Skip");
  close_ = ui::FindChildObject(*root_, "Cover/Close");
  // Both click handlers use the activity unchecked: Update builds the overlay only with one set,
  // and it must stay set while the buttons can be clicked.
  if (skip_) EventTriggerListener::Get(skip_)->onClick = [this](GameObject*) { activity->Skip(); };
  if (close_) EventTriggerListener::Get(close_)->onClick = [this](GameObject*) { activity->Close(); };
}

void DesktopAdOverlay::Update() {
  if (!activity) return;
  bool showing = activity->showing() != DesktopActivity::Showing::None;
  bool wanted = showing || activity->bannerVisible() || !activity->toast().empty();
  // Once the overlay exists, the update goes on even with nothing to show, because that pass is
  // what switches the groups off again.
  if (!wanted && !root_) return;
  if (!root_) build();
  Tools::SetGroupState(cover_, showing);
  if (showing) {
    bool video = activity->showing() == DesktopActivity::Showing::Video;
    if (title_) title_->text = video ? "Rewarded video" : "Advertisement";
    // Rounded up, so 4.2 s left reads 5 and 0.3 s reads 1; a 0 does not appear while time remains.
    // The text goes blank as soon as closing is allowed.
    if (countdown_) countdown_->text = activity->CanClose() ? "" : std::to_string(int(std::ceil(activity->secondsLeft())));
    // Skip and Close are not shown together: a video offers Skip until it can be closed, and other
    // adverts have neither button until then.
    if (skip_) skip_->SetActive(video && !activity->CanClose());
    if (close_) close_->SetActive(activity->CanClose());
  }
  Tools::SetGroupState(banner_, activity->bannerVisible());
  // Read each frame, so a changed height is taken up. At 0 or less the strip keeps its last
  // height, which is the layout's 100 if none was applied; the width is left alone.
  if (banner_ && GameDefine::BannerHeight > 0) {
    ui::RectTransform& strip = ui::RectTransform::Of(banner_->gameObject());
    strip.SetSizeDelta({strip.sizeDelta().x, GameDefine::BannerHeight});
  }
  Tools::SetGroupState(toast_, !activity->toast().empty());
  if (toastText_) toastText_->text = activity->toast();
}

void DesktopAdOverlay::shakeCamera(float strength) {
  Camera* cam = Camera::main();
  if (!cam) return;
  auto* shake = cam->gameObject().GetComponent<ShakeEffect>();
  // The effect is added on the first vibration and reused afterwards, so repeated ones do not
  // stack components on the camera.
  if (!shake) shake = cam->gameObject().AddComponent<ShakeEffect>();
  shake->EnableLiteShake();
  // Strength 0 gives 0.04, 0.5 gives 0.08 and 1 gives 0.12, so even the weakest vibration moves
  // the camera. Setting it after EnableLiteShake lets this amount stand.
  shake->shakeAmount = 0.04f + 0.08f * strength;
}
