/*
 * Gathers what the advert providers report and passes it on to the game. Link connects a system's
 * providers to handlers that write into the slots of _pending, and Update empties those slots in a
 * fixed order and dispatches the signals. Banner changes skip the slots and are announced within
 * the call that made them.
 */
#include "services/adverts/ads_manager.h"

#include <utility>

namespace services {
namespace {

// Empties the slot before the listeners run, so that they may fill it again.
template <class T>
T Take(T& slot) {
    // Moving out alone would leave an optional engaged, and Update would dispatch the same news
    // again.
    return std::exchange(slot, T());
}

}  // namespace

void AAdsManager::Describe(Fields& f) {
    AServiceManager::Describe(f);
    f("MatchesPlayedForPopup", _matchesPlayedForPopup)("MatchesPlayedForInterstitial", _matchesPlayedForInterstitial);
    f("IsDeveloper", _isDeveloper);
}

// Leaves the VideoLoaded slot as it is, so news already waiting there still goes out in the next
// update.
void AAdsManager::UpdateRewardedVideoAvailability() {
    OnRewardedVideoAvailabilityChangeSignal.Dispatch(IsRewardedVideoReady());
}

void AAdsManager::OnRewardedVideoWatchResult(const std::string& uniqueVideoID, bool completed) {
    _pending.Result = {uniqueVideoID, completed};
    // Update empties Result before VideoPlaying, so listeners learn the outcome first and then
    // that playing has stopped.
    OnRewardedVideoPlayingChange(false);
}

void AAdsManager::Link(const Ref<AAdverts>& system) {
    if (!system) return;
    if (const auto video = system->RewardedVideo()) {
        video->OnVideoWatchResultSignal.Add(this, &AAdsManager::OnRewardedVideoWatchResult);
        video->OnVideoLoadedChangeSignal.Add(this, &AAdsManager::OnRewardedVideoAvailabilityChange);
    }
    if (const auto interstitial = system->Interstitial()) {
        interstitial->OnInterstitialLoadedChangeSignal.Add(this, &AAdsManager::OnInterstitialLoaded);
        interstitial->OnInterstitialClosedSignal.Add(this, &AAdsManager::OnInterstitialClosed);
    }
    if (const auto popup = system->Popup()) {
        popup->OnPopupLoadedChangeSignal.Add(this, &AAdsManager::OnPopupLoaded);
        popup->OnPopupClosedSignal.Add(this, &AAdsManager::OnPopupClosed);
    }
}

bool AAdsManager::ShowBannerOf(const Ref<IBannerAds>& provider, BannerPosition position, BannerSize size) {
    if (!provider) return false;
    _bannerVisible = provider->ShowIfReady(position, size);
    if (_bannerVisible) OnBannerVisibilityChange(true);
    return _bannerVisible;
}

void AAdsManager::HideBannerOf(const Ref<IBannerAds>& provider, BannerPosition position) {
    if (!provider || !_bannerVisible) return;
    provider->Hide(position);
    _bannerVisible = false;
    OnBannerVisibilityChange(false);
}

// Doesn't ask whether a banner is visible, so one that was only preloaded can be destroyed too.
void AAdsManager::DestroyBannerOf(const Ref<IBannerAds>& provider) {
    if (!provider) return;
    provider->DestroyBanner();
    _bannerVisible = false;
    OnBannerVisibilityChange(false);
}

void AAdsManager::Update() {
    // The test asks whether there is news, not what it says: a noted false is dispatched as well.
    // News that a listener causes goes out in this same pass if its slot comes further down, and
    // otherwise waits for the next update.
    if (const auto loaded = Take(_pending.VideoLoaded)) OnRewardedVideoAvailabilityChangeSignal.Dispatch(*loaded);
    if (const auto result = Take(_pending.Result)) OnRewardedVideoResultSignal.Dispatch(result->ID, result->Completed);
    if (const auto playing = Take(_pending.VideoPlaying)) OnRewardedVideoPlayingChangeSignal.Dispatch(*playing);
    if (const auto loaded = Take(_pending.PopupLoaded)) OnPopupLoadedSignal.Dispatch(*loaded);
    if (Take(_pending.PopupClosed)) OnPopupClosedSignal.Dispatch();
    if (const auto loaded = Take(_pending.InterstitialLoaded)) OnInterstitialLoadedSignal.Dispatch(*loaded);
    if (Take(_pending.InterstitialClosed)) OnInterstitialClosedSignal.Dispatch();
}

}  // namespace services
