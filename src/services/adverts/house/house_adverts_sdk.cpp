/*
 * Imitates an advert network: each load waits in Download and then reports success or failure by
 * _supply. Interstitials and videos have a loaded flag each but share one player, so neither can
 * start while the other is on the screen. They also share NextAdvert's turn through the list,
 * whereas the banner runs through the list in a routine of its own.
 */
#include "services/adverts/house/house_adverts_sdk.h"

#include "engine/core/fields.h"
#include "services/adverts/house/house_advert_player.h"
#include "services/adverts/house/house_banner.h"
#include "services/host.h"

namespace services {

REGISTER_TYPE(HouseAdvertSettings);
REGISTER_TYPE(HouseAdvertsSdk);

void HouseAdvertSettings::Describe(Fields& f) {
    f("Supply", Supply)("LoadSeconds", LoadSeconds)("PlaySeconds", PlaySeconds);
    f("BannerRefreshSeconds", BannerRefreshSeconds)("Adverts", Adverts);
}

void HouseAdvertSettings::Check() const {
    Require(PlaySeconds > 0, "PlaySeconds must be above 0");
    // NextAdvert takes a remainder by the list's size, and the banner's endless loop waits only
    // inside its pass over the list, so neither can work with an empty one.
    Require(!Adverts.empty(), "needs an advert; to show none, set Supply to NoFill");
}

void HouseAdvertsSdk::Describe(Fields& f) {
    f.Required("Settings", _settings).Required("Player", _player).Required("Banner", _banner);
}

void HouseAdvertsSdk::Awake() {
    _supply = _settings->Supply;
    // The settings' value stands until the remote text arrives, and remains if that text is empty.
    IHost::Current().GetRemoteText("advert_supply", {this, [this](const std::string& text) {
                                                         if (!text.empty()) FromValue(text, _supply);
                                                     }});
}

void HouseAdvertsSdk::Init(const std::string&, AdUnit unit) {
    // Banners and interstitials load only on request, but nobody asks for videos, so the first
    // load starts here.
    if (unit == AdUnit::RewardedVideo) StartRoutine(LoadingVideo());
}

void HouseAdvertsSdk::SetApplicationPaused(bool paused) {
    _player->SetPaused(paused);
}

// The supply is known only when the remote values are.
Routine HouseAdvertsSdk::Download() {
    // The waits follow each other: a load takes at least LoadSeconds, and longer if the remote
    // fetch is slower.
    co_await RealSeconds(_settings->LoadSeconds);
    co_await Until([] { return IHost::Current().HasRemoteFetchEnded(); });
}

const HouseAdvert& HouseAdvertsSdk::NextAdvert() {
    // With three adverts, successive calls give 0, 1, 2 and then 0 again.
    return _settings->Adverts[_advertsPlayed++ % _settings->Adverts.size()];
}

void HouseAdvertsSdk::LoadBanner(SdkBannerSize size, SdkBannerPosition position) {
    // Stops the routine of the earlier banner too, so that two of them never change the view in
    // turns.
    DestroyBanner();
    _bannerSize = size;
    _bannerPosition = position;
    _bannerRoutine = StartRoutine(LoadingBanner());
}

Routine HouseAdvertsSdk::LoadingBanner() {
    co_await Download();
    if (_supply == AdvertSupply::NoFill) {
        BannerLoadFailed.Dispatch();
        co_return;
    }
    _isBannerLoaded = true;
    // Cleared before the signal, so that only a HideBanner made by a listener during the dispatch
    // keeps the banner down.
    _isBannerHidden = false;
    BannerLoaded.Dispatch();
    // Only now, so that a banner which its listener has hidden at once takes no room.
    if (!_isBannerHidden) DisplayBanner();

    // Runs on while the banner is hidden, and ends only when the routine is stopped, as
    // DestroyBanner does.
    while (true) {
        for (const HouseAdvert& advert : _settings->Adverts) {
            _banner->SetAdvert(advert);
            co_await RealSeconds(_settings->BannerRefreshSeconds);
        }
    }
}

void HouseAdvertsSdk::DisplayBanner() {
    _isBannerHidden = false;
    if (_isBannerLoaded) _banner->Show(_bannerSize, _bannerPosition);
}

void HouseAdvertsSdk::HideBanner() {
    _isBannerHidden = true;
    _banner->Hide();
}

void HouseAdvertsSdk::DestroyBanner() {
    _bannerRoutine.Stop();
    _isBannerLoaded = false;
    _banner->Remove();
}

Routine HouseAdvertsSdk::LoadingInterstitial() {
    co_await Download();
    _isInterstitialLoaded = _supply != AdvertSupply::NoFill;
    (_isInterstitialLoaded ? InterstitialReady : InterstitialLoadFailed).Dispatch();
}

bool HouseAdvertsSdk::IsInterstitialReady() const {
    return _isInterstitialLoaded && !_player->IsPlaying();
}

void HouseAdvertsSdk::ShowInterstitial() {
    const Action reportClosed{this, [this] { InterstitialClosed.Dispatch(); }};
    if (!IsInterstitialReady() || _supply == AdvertSupply::FailToShow) {
        // Put off with CallAfter, because the interface promises no signal inside the call that
        // asked. Interstitials have no signal for a failed show, so a close stands in for it.
        CallAfter(0, reportClosed);
    } else {
        _player->Play(NextAdvert(), _settings->PlaySeconds, false, {this, reportClosed});
    }
    // Used up even if nothing was shown, so the caller has to load again.
    _isInterstitialLoaded = false;
}

Routine HouseAdvertsSdk::LoadingVideo() {
    co_await Download();
    _isVideoLoaded = _supply != AdvertSupply::NoFill;
    RewardedVideoAvailabilityChanged.Dispatch(_isVideoLoaded);
}

bool HouseAdvertsSdk::IsRewardedVideoAvailable() const {
    return _isVideoLoaded;
}

void HouseAdvertsSdk::ShowRewardedVideo(const std::string&) {
    // The flag alone is not enough: with a load of 0.5 seconds and a play time of 5, the next
    // video is ready while this one still runs.
    if (!_isVideoLoaded || _player->IsPlaying() || _supply == AdvertSupply::FailToShow) {
        CallAfter(0, {this, [this] { RewardedVideoShowFailed.Dispatch(); }});
        return;
    }
    _isVideoLoaded = false;
    _player->Play(NextAdvert(), _settings->PlaySeconds, true, {this, &HouseAdvertsSdk::OnVideoEnded});
    // The next one loads while this one plays.
    StartRoutine(LoadingVideo());
}

void HouseAdvertsSdk::OnVideoEnded(bool completed) {
    // The reward must go out first, since MediationRewardedVideoAds takes a close without an
    // earlier result as a video given up.
    if (completed) RewardedVideoRewarded.Dispatch();
    RewardedVideoClosed.Dispatch();
}

}  // namespace services
