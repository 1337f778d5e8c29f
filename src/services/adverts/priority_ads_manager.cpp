/*
 * Answers advert requests by walking several advert systems in order and taking the first provider
 * that Loaded returns. Tiers builds that order afresh for each search, and the Find templates walk
 * it for the kind of advert named by a member pointer. For interstitials, popups and videos, the
 * Show methods then ask the provider to show and notify listeners on success. Banners differ:
 * BannerProvider settles on one provider, and the other banner methods share it through
 * _currentBannerAds.
 */
#include "services/adverts/priority_ads_manager.h"

#include <stdexcept>

namespace services {

REGISTER_TYPE(PriorityAdsManager);

void PriorityAdsManager::Describe(Fields& f) {
    AAdsManager::Describe(f);
    f("FirstPriority", FirstPriority)("MiddleRoundRobin", MiddleRoundRobin)("BackFill", BackFill);
    f("MockAdverts", MockAdverts)("MuteOnInterstitial", MuteOnInterstitial);
    f("RoundRobinVideoIndex", _roundRobinVideoIndex)("RoundRobinInterstitialIndex", _roundRobinInterstitialIndex);
    f("RoundRobinBannerIndex", _roundRobinBannerIndex)("RoundRobinPopupIndex", _roundRobinPopupIndex);
}

void PriorityAdsManager::Start() {
    for (const Ref<AAdverts>& system : GetAdverts()) Link(system);
}

std::vector<Ref<AAdverts>> PriorityAdsManager::Tiers(int middleStart) const {
    std::vector<Ref<AAdverts>> systems = FirstPriority;
    for (std::size_t i = 0; i < MiddleRoundRobin.size(); ++i) {
        // The modulo turns the tier in a circle without dropping or repeating an entry: with three
        // systems and middleStart 2, the order is 2, 0, 1. An empty tier never enters the loop, so
        // there is no division by zero.
        systems.push_back(MiddleRoundRobin[(i + static_cast<std::size_t>(middleStart)) % MiddleRoundRobin.size()]);
    }
    systems.insert(systems.end(), BackFill.begin(), BackFill.end());
    // Empty entries go only after the rotation has counted them, so a lost system does not shift
    // where the others start.
    std::erase_if(systems, [](const Ref<AAdverts>& system) { return !system; });
    return systems;
}

std::vector<Ref<AAdverts>> PriorityAdsManager::GetAdverts() const {
    std::vector<Ref<AAdverts>> systems = Tiers();
    // Tiers leaves the mock out, so it is added here for Start to link it as well.
    if (MockAdverts) systems.push_back(MockAdverts);
    return systems;
}

template <class Provider>
Ref<Provider> PriorityAdsManager::FindInTiers(ProviderOf<Provider> kind, int middleStart) const {
    for (const Ref<AAdverts>& system : Tiers(middleStart)) {
        if (const Ref<Provider> provider = Loaded(system, kind)) return provider;
    }
    return nullptr;
}

template <class Provider>
Ref<Provider> PriorityAdsManager::FindMockOrInTiers(ProviderOf<Provider> kind, int middleStart) const {
    // Outside developer mode the mock is not asked at all. In it, a mock with nothing loaded falls
    // through to the tiers.
    const Ref<Provider> mock = IsDeveloper() ? Loaded(MockAdverts, kind) : nullptr;
    return mock ? mock : FindInTiers(kind, middleStart);
}

template <class Provider>
void PriorityAdsManager::NotifyAdShown(ProviderOf<Provider> kind) const {
    for (const Ref<AAdverts>& system : IsDeveloper() ? std::vector{MockAdverts} : Tiers()) {
        // Tiers has already dropped its empty entries; this check is for a mock that was not set.
        if (!system) continue;
        if (const auto listener = (*system.*kind)().template As<IOnAdShownListener>()) listener->OnAdShown();
    }
}

bool PriorityAdsManager::IsInterstitialReady() const {
    return static_cast<bool>(FindMockOrInTiers(&AAdverts::Interstitial, _roundRobinInterstitialIndex));
}

bool PriorityAdsManager::IsPopupReady() const {
    // Popups are sought in the tiers alone, even in developer mode.
    return static_cast<bool>(FindInTiers(&AAdverts::Popup, _roundRobinPopupIndex));
}

bool PriorityAdsManager::IsRewardedVideoReady() const {
    // Both conditions must hold: a player without ads is still offered rewarded videos unless
    // those are turned off too.
    if (HasRemoveAds() && IsRewardedVideoTurnedOff()) return false;
    return static_cast<bool>(FindMockOrInTiers(&AAdverts::RewardedVideo, _roundRobinVideoIndex));
}

bool PriorityAdsManager::IsBannerReady() const {
    throw std::logic_error("PriorityAdsManager::IsBannerReady is not implemented");
}

bool PriorityAdsManager::ShowInterstitialIfReady(const std::string&) {
    if (HasRemoveAds()) return false;
    const auto provider = FindMockOrInTiers(&AAdverts::Interstitial, _roundRobinInterstitialIndex);
    // The provider has the last word: muting and notifying follow only once it says that it has
    // shown the advert.
    if (!provider || !provider->ShowIfReady({})) return false;

    if (MuteOnInterstitial) MuteSoundsAndMusic();
    NotifyAdShown(&AAdverts::Interstitial);
    return true;
}

bool PriorityAdsManager::ShowPopupIfReady(const std::string& source) {
    if (HasRemoveAds()) return false;
    const auto provider = FindInTiers(&AAdverts::Popup, _roundRobinPopupIndex);
    if (!provider || !provider->ShowIfReady(source, {})) return false;

    NotifyAdShown(&AAdverts::Popup);
    return true;
}

bool PriorityAdsManager::ShowRewardedVideoIfReady(const std::string& locationID) {
    const auto provider = FindMockOrInTiers(&AAdverts::RewardedVideo, _roundRobinVideoIndex);
    if (!provider || !provider->ShowIfReady(locationID, {})) return false;

    OnRewardedVideoPlayingChange(true);
    MuteSoundsAndMusic();
    NotifyAdShown(&AAdverts::RewardedVideo);
    return true;
}

void PriorityAdsManager::OnRewardedVideoWatchResult(const std::string& uniqueVideoID, bool completed) {
    UnmuteSoundsAndMusic();
    AAdsManager::OnRewardedVideoWatchResult(uniqueVideoID, completed);
}

void PriorityAdsManager::OnInterstitialClosed() {
    // Tests the same flag as the show did, so changing it while an interstitial is open would
    // unbalance the mute.
    if (MuteOnInterstitial) UnmuteSoundsAndMusic();
    AAdsManager::OnInterstitialClosed();
}

const Ref<IBannerAds>& PriorityAdsManager::BannerProvider() {
    for (const Ref<AAdverts>& system : Tiers(_roundRobinBannerIndex)) {
        // The first system with a banner provider wins, loaded or not. If none has one, the result
        // stays null and the next call searches again.
        if (!_currentBannerAds) _currentBannerAds = system->Banner();
    }
    return _currentBannerAds;
}

bool PriorityAdsManager::PreloadBanner(BannerPosition position, BannerSize size) {
    if (!BannerProvider()) return false;
    _currentBannerAds->Preload(position, size);
    return true;
}

bool PriorityAdsManager::ShowBanner(BannerPosition position, BannerSize size) {
    return !HasRemoveAds() && ShowBannerOf(BannerProvider(), position, size);
}

}  // namespace services
