#pragma once

#include <vector>

#include "services/adverts/ads_manager.h"

namespace services {

// Gives each request to the first system that has an advert for it, searching three tiers. In developer mode a mock
// system comes before them all.
class PriorityAdsManager : public AAdsManager {
public:
    void Describe(Fields& f) override;

    bool IsInterstitialReady() const override;
    bool IsPopupReady() const override;
    bool IsRewardedVideoReady() const override;
    // Throws: which banner would be meant is not known here.
    bool IsBannerReady() const override;

    bool ShowInterstitialIfReady(const std::string& source) override;
    bool ShowPopupIfReady(const std::string& source) override;
    bool ShowRewardedVideoIfReady(const std::string& locationID) override;

    bool PreloadBanner(BannerPosition position, BannerSize size) override;
    bool ShowBanner(BannerPosition position, BannerSize size) override;
    void HideBanner(BannerPosition position) override { HideBannerOf(_currentBannerAds, position); }
    void DestroyBanner() override { DestroyBannerOf(_currentBannerAds); }

    using IAds::GetAdverts;
    std::vector<Ref<AAdverts>> GetAdverts() const override;

    void OnRewardedVideoWatchResult(const std::string& uniqueVideoID, bool completed) override;
    void OnInterstitialClosed() override;

    // Each tier is searched in the order listed; the middle one in a circle, from the start set for that kind of
    // advert.
    std::vector<Ref<AAdverts>> FirstPriority;
    std::vector<Ref<AAdverts>> MiddleRoundRobin;
    std::vector<Ref<AAdverts>> BackFill;
    Ref<AAdverts> MockAdverts;
    bool MuteOnInterstitial = true;

protected:
    void Start() override;

private:
    // The systems of all three tiers that still exist.
    std::vector<Ref<AAdverts>> Tiers(int middleStart = 0) const;
    template <class Provider>
    Ref<Provider> FindInTiers(ProviderOf<Provider> kind, int middleStart) const;
    template <class Provider>
    Ref<Provider> FindMockOrInTiers(ProviderOf<Provider> kind, int middleStart) const;
    template <class Provider>
    void NotifyAdShown(ProviderOf<Provider> kind) const;
    // Chosen on first use, and kept from then on.
    const Ref<IBannerAds>& BannerProvider();

    int _roundRobinVideoIndex = 0;
    int _roundRobinInterstitialIndex = 0;
    int _roundRobinBannerIndex = 0;
    int _roundRobinPopupIndex = 0;
    Ref<IBannerAds> _currentBannerAds;
};

}  // namespace services
