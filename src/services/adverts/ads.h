#pragma once

#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/signal.h"
#include "services/prelude.h"

namespace services {

class AAdverts;

BOOST_DEFINE_ENUM_CLASS(BannerPosition, None, All, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center)
BOOST_DEFINE_ENUM_CLASS(BannerSize, Undefined, Small, Normal, Large, Smart)

// The one door through which the game asks for adverts: AGame::Service<IAds>().
// A request that cannot be met answers false and changes nothing.
class IAds {
public:
    virtual ~IAds() = default;

    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsPopupReady() const = 0;
    virtual bool IsRewardedVideoReady() const = 0;
    virtual bool IsBannerReady() const = 0;
    virtual bool IsRewardedVideoTurnedOff() const = 0;
    // The player has paid to see no adverts but the rewarded videos.
    virtual bool HasRemoveAds() const = 0;
    // Offered to callers that pace their adverts; the service itself does not.
    virtual int MatchesPlayedForInterstitial() const = 0;
    virtual int MatchesPlayedForPopup() const = 0;
    virtual bool IsDeveloper() const = 0;

    virtual bool ShowInterstitialIfReady(const std::string& source) = 0;
    virtual bool ShowPopupIfReady(const std::string& source) = 0;
    // The id comes back with the result.
    virtual bool ShowRewardedVideoIfReady(const std::string& locationID) = 0;
    virtual bool ShowBanner(BannerPosition position, BannerSize size) = 0;
    virtual void HideBanner(BannerPosition position) = 0;
    // Dispatches the availability signal at once.
    virtual void UpdateRewardedVideoAvailability() = 0;

    virtual std::vector<Ref<AAdverts>> GetAdverts() const = 0;
    template <class T>
    std::vector<Ref<T>> GetAdverts() const {
        std::vector<Ref<T>> found;
        for (const Ref<AAdverts>& system : GetAdverts()) {
            if (const Ref<T> match = system.template As<T>()) found.push_back(match);
        }
        return found;
    }

    // These seven are dispatched from the service's update, in this order, and carry only the latest news of each kind.
    Signal<bool> OnRewardedVideoAvailabilityChangeSignal;
    // The location id, and whether the video was watched to the end.
    Signal<const std::string&, bool> OnRewardedVideoResultSignal;
    Signal<bool> OnRewardedVideoPlayingChangeSignal;
    Signal<bool> OnPopupLoadedSignal;
    Signal<> OnPopupClosedSignal;
    Signal<bool> OnInterstitialLoadedSignal;
    Signal<> OnInterstitialClosedSignal;

    Signal<bool> OnBannerVisibilityChangSignal;
};

}  // namespace services
