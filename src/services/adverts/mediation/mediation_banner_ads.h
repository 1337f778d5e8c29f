#pragma once

#include "engine/scene/component.h"
#include "services/adverts/advert_providers.h"

namespace services {

// The SDK's banner. It remembers whether the game wants it seen, since an SDK shows each banner that it loads.
class MediationBannerAds : public Component, public IBannerAds {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    // Refused while a load is running, and when that very banner is loaded.
    bool Load(BannerPosition position, BannerSize size);
    // Always true: a banner that is not ready shows when it has loaded.
    bool ShowIfReady(BannerPosition position, BannerSize size) override;
    void Hide(BannerPosition position) override;
    void Preload(BannerPosition position, BannerSize size) override;
    void DestroyBanner() override;
    bool IsShown() const override { return _isShown; }
    bool IsLoaded(BannerPosition position, BannerSize size) const override;

    int FirstLoadHideDelayFrames = 5;

private:
    void Start() override;
    void OnLoaded();
    void OnLoadFailed() { _isLoaded = _isLoading = false; }
    void HideIfUnwanted();
    Routine HideAgainSoon();
    Routine KeepHiding();

    BannerSize _currentInternalSize = BannerSize::Undefined;
    BannerPosition _currentInternalPosition = BannerPosition::None;
    bool _isLoaded = false;
    bool _isShown = false;
    bool _isLoading = false;
};

}  // namespace services
