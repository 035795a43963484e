#pragma once
#include "game/core/Singleton.h"

// The pacing of adverts: interstitials at least 30 s apart (counted from the last advert of
// either kind) and the rewarded-video protocol every screen with a video follows: check
// Platform::IsVideoAdsReady, set Platform::OnVideoAdsFinished, call ShowRewardVideo, and in
// the handler always call RewardedVideoDisplayed.
class AdPacing : public SingletonComponent<AdPacing> {
 public:
  static constexpr float DelayInSecondsBetweenInterstitialAds = 30.0f;
  float lastInterstitialTime = 0;
  bool IsShowInterstitial = false;
  bool IsShowVideo = false;

  bool CanShowInterstitialAds() const;
  bool ShowInterstitialAds();
  void ShowRewardVideo();
  void RewardedVideoDisplayed(bool completed);
  // The game came back to the front: an interstitial that was showing has closed.
  void OnApplicationFocus(bool hasFocus) override;

 private:
  static float realNow();
};
