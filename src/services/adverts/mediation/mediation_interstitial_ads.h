#pragma once

#include "engine/scene/component.h"
#include "services/adverts/advert_providers.h"

namespace services {

// The SDK's interstitials, one of which it tries to keep loaded. Ad tags are not used.
class MediationInterstitialAds : public Component, public IInterstitialAds {
public:
    void Describe(Fields& f) override;

    void Load(const std::string& adTag) override;
    bool ShowIfReady(const std::string& adTag) override;
    // Throws: an interstitial that came whenever it had loaded would break into play.
    void LoadAndShow(const std::string& adTag) override;
    bool IsLoaded(const std::string& adTag) const override;

    bool AutoPreload = true;
    int AutoPreloadDelay = 5;
    bool TryLoadOnFailedShowRequest = true;
    bool ReloadAfterShown = true;

private:
    void Start() override;
    void OnReady();
    void OnLoadFailed() { _loadingInterstitial = false; }
    void OnClosed();

    bool _loadingInterstitial = false;
};

}  // namespace services
