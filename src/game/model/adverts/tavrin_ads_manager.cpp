/*
 * Copies the saved entitlement into the advert service once the data is loaded, and preloads a
 * banner for players without it.
 */
#include "game/model/adverts/tavrin_ads_manager.h"

#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"

namespace game {

REGISTER_TYPE(TavrinAdsManager);

void TavrinAdsManager::Describe(Fields& f) {
    PriorityAdsManager::Describe(f);
    f("BannerPosition", BannerPosition)("BannerSize", BannerSize);
}

void TavrinAdsManager::Start() {
    PriorityAdsManager::Start();
    // The entitlement is unknown until the save is loaded, so the banner waits for it.
    GlobalData::DoWhenLoaded({this, &TavrinAdsManager::OnAppDataLoaded}, CallOrderPriority::Early);
}

void TavrinAdsManager::OnAppDataLoaded() {
    SetHasRemoveAds(GlobalData::AppData()->HasRemoveAds());
    if (!HasRemoveAds()) PreloadBanner(BannerPosition, BannerSize);
}

}  // namespace game
