/*
 * Tries to keep one interstitial in stock, loading after the start, after a close and after a show
 * request that found none, each as its option allows. _loadingInterstitial keeps loads from
 * overlapping until the SDK reports ready or failed. Whether one is loaded is not stored here but
 * asked of the SDK each time.
 */
#include "services/adverts/mediation/mediation_interstitial_ads.h"

#include <stdexcept>

#include "engine/core/fields.h"
#include "services/adverts/mediation/mediation_adverts.h"

namespace services {

REGISTER_TYPE(MediationInterstitialAds);

void MediationInterstitialAds::Describe(Fields& f) {
    f("AutoPreload", AutoPreload)("AutoPreloadDelay", AutoPreloadDelay);
    f("TryLoadOnFailedShowRequest", TryLoadOnFailedShowRequest)("ReloadAfterShown", ReloadAfterShown);
}

void MediationInterstitialAds::Start() {
    IMediationSdk& sdk = SdkBeside(*this);
    sdk.InterstitialReady.Add(this, &MediationInterstitialAds::OnReady);
    sdk.InterstitialLoadFailed.Add(this, &MediationInterstitialAds::OnLoadFailed);
    sdk.InterstitialClosed.Add(this, &MediationInterstitialAds::OnClosed);
    if (AutoPreload) CallAfter(AutoPreloadDelay, {this, [this] { Load({}); }});
}

void MediationInterstitialAds::Load(const std::string& adTag) {
    if (_loadingInterstitial || IsLoaded(adTag)) return;
    _loadingInterstitial = true;
    SdkBeside(*this).LoadInterstitial();
}

bool MediationInterstitialAds::ShowIfReady(const std::string& adTag) {
    if (IsLoaded(adTag)) {
        SdkBeside(*this).ShowInterstitial();
        // True means that the SDK was asked to show it, not that an advert was seen.
        return true;
    }
    // After a failed load this can start the next one, since OnLoadFailed only clears the flag.
    if (TryLoadOnFailedShowRequest) Load(adTag);
    return false;
}

void MediationInterstitialAds::LoadAndShow(const std::string&) {
    throw std::logic_error("MediationInterstitialAds::LoadAndShow is not implemented");
}

bool MediationInterstitialAds::IsLoaded(const std::string&) const {
    return SdkBeside(*this).IsInterstitialReady();
}

void MediationInterstitialAds::OnReady() {
    _loadingInterstitial = false;
    // Asks again instead of sending true, since the SDK may be unable to show it yet:
    // HouseAdvertsSdk says no while a video plays.
    OnInterstitialLoadedChangeSignal.Dispatch(IsLoaded({}));
}

void MediationInterstitialAds::OnClosed() {
    OnInterstitialClosedSignal.Dispatch();
    if (ReloadAfterShown) Load({});
}

}  // namespace services
