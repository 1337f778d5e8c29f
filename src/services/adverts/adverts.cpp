/*
 * Finds the advert providers on its own object once, in Awake, so each getter returns null before
 * that and for a kind without a provider.
 */
#include "services/adverts/adverts.h"

#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"

namespace services {

void AAdverts::Describe(Fields& f) {
    f("SetDontDestroyOnLoad", SetDontDestroyOnLoad);
}

void AAdverts::Awake() {
    _banner = GetComponent<IBannerAds>();
    _interstitial = GetComponent<IInterstitialAds>();
    _popup = GetComponent<IPopupAds>();
    _rewardedVideo = GetComponent<IRewardedVideoAds>();
    if (SetDontDestroyOnLoad) Object().KeepAcrossScenes();
}

}  // namespace services
