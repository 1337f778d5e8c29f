#pragma once

#include <memory>
#include <vector>

#include "services/adverts/house/house_advert.h"
#include "services/adverts/mediation/mediation_sdk.h"

namespace services {

class HouseAdvertPlayer;
class HouseBanner;

// NoFill: nothing ever loads. FailToShow: all loads, but videos and interstitials fail when they are to be shown.
BOOST_DEFINE_ENUM_CLASS(AdvertSupply, Normal, NoFill, FailToShow)

struct HouseAdvertSettings : Described {
    void Describe(Fields& f) override;
    void Check() const override;

    // The remote key "advert_supply" replaces this.
    AdvertSupply Supply = AdvertSupply::Normal;
    float LoadSeconds = 0.5f;
    float PlaySeconds = 5;
    float BannerRefreshSeconds = 30;
    // Shown in turn.
    std::vector<HouseAdvert> Adverts;
};

// An advert SDK that needs no network: it draws the adverts that the settings list.
class HouseAdvertsSdk : public Component, public IMediationSdk {
public:
    void Describe(Fields& f) override;

    void Init(const std::string& appKey, AdUnit unit) override;
    void SetApplicationPaused(bool paused) override;

    void LoadBanner(SdkBannerSize size, SdkBannerPosition position) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    void LoadInterstitial() override { StartRoutine(LoadingInterstitial()); }
    bool IsInterstitialReady() const override;
    void ShowInterstitial() override;

    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo(const std::string& placement) override;

private:
    void Awake() override;

    Routine Download();
    Routine LoadingBanner();
    Routine LoadingInterstitial();
    Routine LoadingVideo();
    void OnVideoEnded(bool completed);
    const HouseAdvert& NextAdvert();

    std::shared_ptr<HouseAdvertSettings> _settings;
    Ref<HouseAdvertPlayer> _player;
    Ref<HouseBanner> _banner;

    AdvertSupply _supply = AdvertSupply::Normal;
    std::size_t _advertsPlayed = 0;
    bool _isInterstitialLoaded = false;
    bool _isVideoLoaded = false;

    RoutineHandle _bannerRoutine;
    SdkBannerSize _bannerSize = SdkBannerSize::Standard;
    SdkBannerPosition _bannerPosition = SdkBannerPosition::Bottom;
    bool _isBannerLoaded = false;
    bool _isBannerHidden = false;
};

}  // namespace services
