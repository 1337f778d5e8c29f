/*
 * Answers advert requests from one configured system, Adverts, while a mock may step in for
 * interstitials and rewarded videos in developer mode. Choose picks the provider for those two
 * kinds and the calling method then checks or shows it; popups and banners go straight to Adverts.
 * With neither a system nor a serving mock, the readiness checks answer false.
 */
#include "services/adverts/single_ads_manager.h"

namespace services {

REGISTER_TYPE(SingleAdsManager);

void SingleAdsManager::Describe(Fields& f) {
    AAdsManager::Describe(f);
    f("Adverts", Adverts)("MockAdverts", MockAdverts);
}

std::vector<Ref<AAdverts>> SingleAdsManager::GetAdverts() const {
    // An unset system gives an empty list, not a list with a null entry.
    if (!Adverts) return {};
    return {Adverts};
}

template <class Provider>
Ref<Provider> SingleAdsManager::Choose(ProviderOf<Provider> kind) const {
    if (const Ref<Provider> mock = IsDeveloper() ? Loaded(MockAdverts, kind) : nullptr) return mock;
    return Adverts ? (*Adverts.*kind)() : nullptr;
}

bool SingleAdsManager::IsInterstitialReady() const {
    const auto provider = Choose(&AAdverts::Interstitial);
    // Choose may return the system's provider with nothing loaded, so the load state still has to
    // be asked here.
    return provider && provider->IsLoaded({});
}

bool SingleAdsManager::IsPopupReady() const {
    return static_cast<bool>(Loaded(Adverts, &AAdverts::Popup));
}

bool SingleAdsManager::IsRewardedVideoReady() const {
    const auto provider = Choose(&AAdverts::RewardedVideo);
    return provider && provider->IsLoaded({});
}

bool SingleAdsManager::IsBannerReady() const {
    // Asks about one fixed slot, whatever position or size was preloaded.
    return Banner() && Banner()->IsLoaded(BannerPosition::Top, BannerSize::Normal);
}

bool SingleAdsManager::ShowInterstitialIfReady(const std::string&) {
    if (HasRemoveAds()) return false;
    const auto provider = Choose(&AAdverts::Interstitial);
    return provider && provider->ShowIfReady({});
}

bool SingleAdsManager::ShowPopupIfReady(const std::string&) {
    if (HasRemoveAds() || !Adverts) return false;
    const auto provider = Adverts->Popup();
    return provider && provider->ShowIfReady({}, {});
}

bool SingleAdsManager::ShowRewardedVideoIfReady(const std::string& locationID) {
    const auto provider = Choose(&AAdverts::RewardedVideo);
    // The playing state changes only after the provider has accepted the show.
    if (!provider || !provider->ShowIfReady(locationID, {})) return false;
    OnRewardedVideoPlayingChange(true);
    return true;
}

bool SingleAdsManager::PreloadBanner(BannerPosition position, BannerSize size) {
    if (!Banner()) return false;
    Banner()->Preload(position, size);
    return true;
}

bool SingleAdsManager::ShowBanner(BannerPosition position, BannerSize size) {
    return ShowBannerOf(Banner(), position, size);
}

void SingleAdsManager::DestroyBanner() {
    if (IsBannerVisible()) DestroyBannerOf(Banner());
}

}  // namespace services
