#pragma once

#include "services/adverts/priority_ads_manager.h"

namespace game {

// The game's advert service: it takes over the saved no-ads entitlement, and has the banner ready for those without.
class TavrinAdsManager : public PriorityAdsManager {
public:
    void Describe(Fields& f) override;

    game::BannerPosition BannerPosition = game::BannerPosition::Bottom;
    game::BannerSize BannerSize = game::BannerSize::Normal;

private:
    void Start() override;
    void OnAppDataLoaded();
};

}  // namespace game
