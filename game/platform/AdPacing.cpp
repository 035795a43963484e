/*
 * Both kinds of advert stamp one shared time when they start and again when they end, so the
 * interstitial gap runs from the last advert's close. That time starts at zero, so the gap applies
 * after startup too. Rewarded videos restart the gap but never wait for it.
 */
#include "game/platform/AdPacing.h"

#include "engine/core/Time.h"
#include "game/platform/FlurryManager.h"
#include "game/platform/Platform.h"

float AdPacing::realNow() { return float(Time::realtimeSinceStartup); }

bool AdPacing::CanShowInterstitialAds() const {
  return realNow() - lastInterstitialTime >= DelayInSecondsBetweenInterstitialAds;
}

bool AdPacing::ShowInterstitialAds() {
  if (!CanShowInterstitialAds() || !Platform::IsShowInterstitialAdsReady()) return false;
  lastInterstitialTime = realNow();
  IsShowInterstitial = true;
  FlurryManager::InterAdsShow();
  Platform::ShowAdsInterstitial();
  return true;
}

void AdPacing::ShowRewardVideo() {
  if (!Platform::IsVideoAdsReady()) return;
  lastInterstitialTime = realNow();
  IsShowVideo = true;
  Platform::ShowVideoAds();
}

void AdPacing::RewardedVideoDisplayed(bool) {
  IsShowVideo = false;
  lastInterstitialTime = realNow();
}

void AdPacing::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus || !IsShowInterstitial) return;
  IsShowInterstitial = false;
  lastInterstitialTime = realNow();
}
