/*
 * Wraps the steps around a rewarded video. Play() leaves the answer handler with the platform and
 * asks for the video; the handler ends with Answered(), which reports the result to the pacing and
 * then announces whether another video is ready, the value ShowButtons() takes.
 */
#include "game/screens/framework/RewardVideo.h"

#include "engine/core/GameObject.h"
#include "game/platform/AdPacing.h"
#include "game/platform/AudioManager.h"
#include "game/platform/FlurryManager.h"
#include "game/platform/Platform.h"
#include "game/platform/Tools.h"

void RewardVideo::ShowButtons(ui::CanvasGroup* live, ui::CanvasGroup* greyed, bool ready) {
  Tools::SetGroupState(live, ready);
  Tools::SetGroupState(greyed, !ready);
}

void RewardVideo::Play(const std::string& place, std::function<void(bool)> answered) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayButtonSound();
  // Set before the video is asked for, so an early answer already finds its handler. It replaces
  // the previous handler, so only one answer can be awaited at a time.
  Platform::OnVideoAdsFinished = std::move(answered);
  if (AdPacing* ads = AdPacing::Instance()) ads->ShowRewardVideo();
  FlurryManager::VideoBtnClick(place);
}

void RewardVideo::Answered(bool completed) {
  if (AdPacing* ads = AdPacing::Instance()) ads->RewardedVideoDisplayed(completed);
  Platform::OnVideoAdsStateChange.Invoke(Platform::IsVideoAdsReady());
}

void RewardVideo::Refuse(GameObject* button) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayButtonSound();
  if (button) Tools::ShowDisableAnima(&button->transform());
}
