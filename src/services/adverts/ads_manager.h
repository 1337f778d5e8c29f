#pragma once

#include <optional>
#include <string>

#include "framework/core/root/service.h"
#include "services/adverts/adverts.h"

namespace services {

// Base of the advert service. Whenever a provider reports, the news is only noted; the game hears of it in the next
// update, so that no listener ever runs inside a provider's callback.
class AAdsManager : public AServiceManager<IAds>, public IAds {
public:
    void Describe(Fields& f) override;

    bool IsRewardedVideoTurnedOff() const override { return false; }
    bool HasRemoveAds() const override { return _hasRemoveAds; }
    void SetHasRemoveAds(bool removed) { _hasRemoveAds = removed; }
    int MatchesPlayedForInterstitial() const override { return _matchesPlayedForInterstitial; }
    int MatchesPlayedForPopup() const override { return _matchesPlayedForPopup; }
    bool IsDeveloper() const override { return _isDeveloper; }
    void UpdateRewardedVideoAvailability() override;

    virtual bool PreloadBanner(BannerPosition position, BannerSize size) = 0;
    virtual void DestroyBanner() = 0;

    void OnRewardedVideoAvailabilityChange(bool loaded) { _pending.VideoLoaded = loaded; }
    // The video has stopped playing, too.
    virtual void OnRewardedVideoWatchResult(const std::string& uniqueVideoID, bool completed);
    void OnRewardedVideoPlayingChange(bool playing) { _pending.VideoPlaying = playing; }
    void OnPopupLoaded(bool loaded) { _pending.PopupLoaded = loaded; }
    virtual void OnPopupClosed() { _pending.PopupClosed = true; }
    void OnInterstitialLoaded(bool loaded) { _pending.InterstitialLoaded = loaded; }
    virtual void OnInterstitialClosed() { _pending.InterstitialClosed = true; }
    // Unlike the others, this is passed on at once.
    virtual void OnBannerVisibilityChange(bool visible) { OnBannerVisibilityChangSignal.Dispatch(visible); }

protected:
    // Listens to the system's providers, if there is a system.
    void Link(const Ref<AAdverts>& system);

    // These keep track of whether the banner is on the screen, and announce each change. The provider may be absent.
    bool ShowBannerOf(const Ref<IBannerAds>& provider, BannerPosition position, BannerSize size);
    void HideBannerOf(const Ref<IBannerAds>& provider, BannerPosition position);
    void DestroyBannerOf(const Ref<IBannerAds>& provider);
    bool IsBannerVisible() const { return _bannerVisible; }

    // The system's provider of one kind, provided that it has an advert to show.
    template <class Provider>
    using ProviderOf = Ref<Provider> (AAdverts::*)() const;
    template <class Provider>
    static Ref<Provider> Loaded(const Ref<AAdverts>& system, ProviderOf<Provider> kind) {
        const Ref<Provider> provider = system ? (*system.*kind)() : nullptr;
        return provider && provider->IsLoaded({}) ? provider : nullptr;
    }

    // For a subclass that silences the game while an advert fills the screen.
    virtual void MuteSoundsAndMusic() {}
    virtual void UnmuteSoundsAndMusic() {}

private:
    struct VideoResult {
        std::string ID;
        bool Completed;
    };

    // One slot for each kind of news: the latest replaces the one before.
    struct Pending {
        std::optional<bool> VideoLoaded;
        std::optional<VideoResult> Result;
        std::optional<bool> VideoPlaying;
        std::optional<bool> PopupLoaded;
        bool PopupClosed = false;
        std::optional<bool> InterstitialLoaded;
        bool InterstitialClosed = false;
    };

    void Update() override;

    bool _hasRemoveAds = false;
    int _matchesPlayedForPopup = 4;
    int _matchesPlayedForInterstitial = 10;
    bool _isDeveloper = false;
    bool _bannerVisible = false;
    Pending _pending;
};

}  // namespace services
