#pragma once

#include "game/prelude.h"
#include "services/adverts/priority_ads_manager.h"

namespace game {

// The game's advert service: it takes over the saved no-ads entitlement, and has the banner ready for those without.
class TavrinAdsManager : public PriorityAdsManager {
public:
    void Describe(Fields& f) override;

    services::BannerPosition BannerPosition = services::BannerPosition::Bottom;
    services::BannerSize BannerSize = services::BannerSize::Normal;

private:
    void Start() override;
    void OnAppDataLoaded();
};

}  // namespace game
