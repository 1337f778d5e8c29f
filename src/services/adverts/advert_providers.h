#pragma once

#include <string>

#include "services/adverts/ads.h"

// What a source of adverts implements, one component for each kind. An empty ad tag stands for none.
namespace services {

class IBannerAds {
public:
    virtual ~IBannerAds() = default;

    virtual bool ShowIfReady(BannerPosition position, BannerSize size) = 0;
    virtual void Hide(BannerPosition position) = 0;
    virtual void Preload(BannerPosition position, BannerSize size) = 0;
    virtual void DestroyBanner() = 0;
    virtual bool IsShown() const = 0;
    virtual bool IsLoaded(BannerPosition position, BannerSize size) const = 0;
};

class IInterstitialAds {
public:
    virtual ~IInterstitialAds() = default;

    virtual void Load(const std::string& adTag) = 0;
    virtual bool ShowIfReady(const std::string& adTag) = 0;
    virtual void LoadAndShow(const std::string& adTag) = 0;
    virtual bool IsLoaded(const std::string& adTag) const = 0;

    Signal<bool> OnInterstitialLoadedChangeSignal;
    Signal<> OnInterstitialClosedSignal;
};

class IPopupAds {
public:
    virtual ~IPopupAds() = default;

    virtual void Load(const std::string& adTag) = 0;
    virtual bool ShowIfReady(const std::string& source, const std::string& adTag) = 0;
    virtual void LoadAndShow(const std::string& source, const std::string& adTag) = 0;
    virtual bool IsLoaded(const std::string& adTag) const = 0;

    Signal<bool> OnPopupLoadedChangeSignal;
    Signal<> OnPopupClosedSignal;
};

class IRewardedVideoAds {
public:
    virtual ~IRewardedVideoAds() = default;

    virtual void Load(const std::string& adTag) = 0;
    virtual bool ShowIfReady(const std::string& uniqueVideoID, const std::string& adTag) = 0;
    virtual bool IsLoaded(const std::string& adTag) const = 0;

    Signal<bool> OnVideoLoadedChangeSignal;
    // The video's id, and whether it was watched to the end.
    Signal<const std::string&, bool> OnVideoWatchResultSignal;
};

// For a provider that wants to know of every advert of its kind, whoever showed it.
class IOnAdShownListener {
public:
    virtual ~IOnAdShownListener() = default;

    virtual void OnAdShown() = 0;
};

}  // namespace services
