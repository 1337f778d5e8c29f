#pragma once

#include "engine/scene/component.h"
#include "services/adverts/advert_providers.h"

namespace services {

// One source of adverts. Its providers are the components beside it; one that is switched off counts as absent.
class AAdverts : public Component {
public:
    void Describe(Fields& f) override;

    Ref<IBannerAds> Banner() const { return IfEnabled(_banner); }
    Ref<IInterstitialAds> Interstitial() const { return IfEnabled(_interstitial); }
    Ref<IPopupAds> Popup() const { return IfEnabled(_popup); }
    Ref<IRewardedVideoAds> RewardedVideo() const { return IfEnabled(_rewardedVideo); }

    bool SetDontDestroyOnLoad = true;

protected:
    void Awake() override;

private:
    template <class Provider>
    static Ref<Provider> IfEnabled(const Ref<Provider>& provider) {
        return provider && provider.template As<Component>()->IsEnabled() ? provider : nullptr;
    }

    Ref<IBannerAds> _banner;
    Ref<IInterstitialAds> _interstitial;
    Ref<IPopupAds> _popup;
    Ref<IRewardedVideoAds> _rewardedVideo;
};

}  // namespace services
