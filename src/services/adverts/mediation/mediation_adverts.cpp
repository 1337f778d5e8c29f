/*
 * Starts the SDK for each kind of advert that has an enabled provider beside it, and passes
 * application pauses on to it. The base class's Awake has to run first, since the getters return
 * what it finds.
 */
#include "services/adverts/mediation/mediation_adverts.h"

#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"
#include "services/adverts/mediation/mediation_rewarded_video_ads.h"

namespace services {

REGISTER_TYPE(MediationAdverts);

IMediationSdk& SdkBeside(const Component& component) {
    // Relies on the SDK being there, which MediationAdverts::Check requires.
    return *component.GetComponent<IMediationSdk>();
}

void MediationAdverts::Describe(Fields& f) {
    AAdverts::Describe(f);
    f("AndroidAppID", AndroidAppID);
}

void MediationAdverts::Check() const {
    Require(static_cast<bool>(GetComponent<IMediationSdk>()), "needs an advert SDK on its object");
}

void MediationAdverts::Awake() {
    AAdverts::Awake();
    IMediationSdk& sdk = SdkBeside(*this);
    if (Banner()) sdk.Init(AndroidAppID, AdUnit::Banner);
    if (Interstitial()) sdk.Init(AndroidAppID, AdUnit::Interstitial);
    if (const auto video = RewardedVideo().As<MediationRewardedVideoAds>()) {
        sdk.Init(AndroidAppID, AdUnit::RewardedVideo);
        // Its listeners miss nothing by being added after Init, since the SDK sends no signal
        // inside that call.
        video->Initialize();
    }
}

void MediationAdverts::OnApplicationPause(bool paused) {
    SdkBeside(*this).SetApplicationPaused(paused);
}

}  // namespace services
