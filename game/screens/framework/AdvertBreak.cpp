/*
 * Asks the pacing for an interstitial and, if one shows, hands both callbacks to a delayed black
 * transition; otherwise Leave runs them itself in the same order.
 */
#include "game/screens/framework/AdvertBreak.h"

#include "game/platform/AdPacing.h"
#include "game/platform/Tools.h"
#include "game/screens/framework/UIBlack.h"
#include "game/screens/framework/UIManager.h"

bool AdvertBreak::Cover(Component* owner, std::function<void()> covered, std::function<void()> done) {
  UIManager* manager = UIManager::Instance();
  UIBlack* black = manager ? manager->uiblack : nullptr;
  AdPacing* ads = AdPacing::Instance();
  // The black screen is checked before the advert is requested, since after an advert the
  // transition is what runs the callbacks.
  if (!black || !ads || !ads->ShowInterstitialAds()) return false;
  Tools::StartDelayShow(owner, 0.2f, [black, covered, done] { black->PlayBlack(covered, done); });
  return true;
}

void AdvertBreak::Leave(Component* owner, std::function<void()> covered, std::function<void()> done) {
  if (Cover(owner, covered, done)) return;
  if (covered) covered();
  if (done) done();
}
