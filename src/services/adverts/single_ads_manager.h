#pragma once

#include "services/adverts/ads_manager.h"

namespace services {

// Serves every request from one system; in developer mode a mock's interstitials and videos come first.
class SingleAdsManager : public AAdsManager {
public:
    void Describe(Fields& f) override;

    bool IsInterstitialReady() const override;
    bool IsPopupReady() const override;
    bool IsRewardedVideoReady() const override;
    bool IsBannerReady() const override;

    bool ShowInterstitialIfReady(const std::string& source) override;
    bool ShowPopupIfReady(const std::string& source) override;
    bool ShowRewardedVideoIfReady(const std::string& locationID) override;

    bool PreloadBanner(BannerPosition position, BannerSize size) override;
    bool ShowBanner(BannerPosition position, BannerSize size) override;
    void HideBanner(BannerPosition position) override { HideBannerOf(Banner(), position); }
    void DestroyBanner() override;

    using IAds::GetAdverts;
    std::vector<Ref<AAdverts>> GetAdverts() const override;

    Ref<AAdverts> Adverts;
    Ref<AAdverts> MockAdverts;

protected:
    void Start() override { Link(Adverts); }

private:
    // The mock's provider if it is to be used and has an advert; otherwise the system's, with or without one.
    template <class Provider>
    Ref<Provider> Choose(ProviderOf<Provider> kind) const;
    Ref<IBannerAds> Banner() const { return Adverts ? Adverts->Banner() : nullptr; }
};

}  // namespace services
