#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/signal.h"
#include "services/prelude.h"

namespace services {

enum class AdUnit { Banner, Interstitial, RewardedVideo };
BOOST_DEFINE_ENUM_CLASS(SdkBannerSize, Standard, Adaptive, Large)
enum class SdkBannerPosition { Top, Bottom };

// What a platform's advert SDK must offer. Its signals come on the main thread, and never inside the call that asked.
class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    virtual void Init(const std::string& appKey, AdUnit unit) = 0;
    virtual void SetApplicationPaused(bool paused) = 0;

    // A banner appears by itself when it has loaded.
    virtual void LoadBanner(SdkBannerSize size, SdkBannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    Signal<> BannerLoaded;
    Signal<> BannerLoadFailed;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
    Signal<> InterstitialReady;
    Signal<> InterstitialLoadFailed;
    Signal<> InterstitialClosed;

    // Videos load by themselves. The placement may be empty.
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    Signal<bool> RewardedVideoAvailabilityChanged;
    Signal<> RewardedVideoShowFailed;
    // For a video that was watched to the end, this comes before it is reported closed.
    Signal<> RewardedVideoRewarded;
    Signal<> RewardedVideoClosed;
};

}  // namespace services
