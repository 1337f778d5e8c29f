/*
 * Keeps apart what the SDK has loaded, in _isLoaded, and what the game wants seen, in _isShown.
 * HideIfUnwanted compares the two and hides a banner that came up unasked: at each load, some
 * frames later, and every RehideSeconds from Start on. Showing a banner that is not loaded becomes
 * a load, after which the SDK puts it up by itself.
 */
#include "services/adverts/mediation/mediation_banner_ads.h"

#include <stdexcept>

#include "engine/core/fields.h"
#include "framework/core/utilities/wait_for_frames.h"
#include "services/adverts/mediation/mediation_adverts.h"

namespace services {
namespace {

constexpr double RehideSeconds = 2.5;

SdkBannerSize ToSdk(BannerSize size) {
    switch (size) {
        case BannerSize::Undefined:
        case BannerSize::Small: return SdkBannerSize::Standard;
        case BannerSize::Normal:
        case BannerSize::Smart: return SdkBannerSize::Adaptive;
        case BannerSize::Large: return SdkBannerSize::Large;
    }
    throw std::out_of_range("bannerSize");
}

SdkBannerPosition ToSdk(BannerPosition position) {
    // None and Center pass this test and, like everything except Top, become Bottom.
    if (position < BannerPosition::None || position > BannerPosition::Center) throw std::out_of_range("bannerPosition");
    return position == BannerPosition::Top ? SdkBannerPosition::Top : SdkBannerPosition::Bottom;
}

}  // namespace

REGISTER_TYPE(MediationBannerAds);

void MediationBannerAds::Describe(Fields& f) {
    f("FirstLoadHideDelayFrames", FirstLoadHideDelayFrames);
}

void MediationBannerAds::Check() const {
    Require(FirstLoadHideDelayFrames > 0, "FirstLoadHideDelayFrames must be above 0");
}

void MediationBannerAds::Start() {
    SdkBeside(*this).BannerLoaded.Add(this, &MediationBannerAds::OnLoaded);
    SdkBeside(*this).BannerLoadFailed.Add(this, &MediationBannerAds::OnLoadFailed);
    StartRoutine(KeepHiding());
}

bool MediationBannerAds::IsLoaded(BannerPosition position, BannerSize size) const {
    return _isLoaded && position == _currentInternalPosition && size == _currentInternalSize;
}

bool MediationBannerAds::Load(BannerPosition position, BannerSize size) {
    // A request for a different banner during a load is dropped, not queued.
    if (_isLoading || IsLoaded(position, size)) return false;
    SdkBeside(*this).LoadBanner(ToSdk(size), ToSdk(position));
    _currentInternalPosition = position;
    _currentInternalSize = size;
    _isLoaded = false;
    // Can be set after LoadBanner because the SDK never reports inside the call; if it did, the
    // flag would stay true and block later loads.
    _isLoading = true;
    return true;
}

void MediationBannerAds::Preload(BannerPosition position, BannerSize size) {
    Load(position, size);
    // While the load runs this only clears _isShown, and OnLoaded then does the hiding.
    Hide(position);
}

bool MediationBannerAds::ShowIfReady(BannerPosition position, BannerSize size) {
    // Set before the load, so that OnLoaded finds the banner wanted and leaves it up.
    _isShown = true;
    if (IsLoaded(position, size)) {
        SdkBeside(*this).DisplayBanner();
    } else {
        Load(position, size);
    }
    return true;
}

void MediationBannerAds::Hide(BannerPosition) {
    _isShown = false;
    HideIfUnwanted();
}

void MediationBannerAds::DestroyBanner() {
    if (_isLoaded) SdkBeside(*this).DestroyBanner();
    _isLoaded = _isShown = false;
}

void MediationBannerAds::OnLoaded() {
    _isLoaded = true;
    _isLoading = false;
    HideIfUnwanted();
    // The delay counts from each load, not just the first, and the wish is checked again after it,
    // so a banner asked for meanwhile stays.
    StartRoutine(HideAgainSoon());
}

void MediationBannerAds::HideIfUnwanted() {
    if (_isLoaded && !_isShown) SdkBeside(*this).HideBanner();
}

// An SDK may put a new banner up a little after reporting it, and again whenever it refreshes it.
Routine MediationBannerAds::HideAgainSoon() {
    co_await WaitForFrames(FirstLoadHideDelayFrames);
    HideIfUnwanted();
}

Routine MediationBannerAds::KeepHiding() {
    while (true) {
        co_await RealSeconds(RehideSeconds);
        HideIfUnwanted();
    }
}

}  // namespace services
