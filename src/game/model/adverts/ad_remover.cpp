/*
 * Waits for the saved data, then copies the entitlement to the advert service.
 */
#include "game/model/adverts/ad_remover.h"

#include "engine/core/fields.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "services/adverts/ads_manager.h"

namespace game {

REGISTER_TYPE(AdRemover);

void AdRemover::Describe(Fields& f) {
    f.Required("AdsManager", _adsManager);
}

void AdRemover::Start() {
    // Very late, so that banners put up by earlier load callbacks are caught too.
    GlobalData::DoWhenLoaded({this, &AdRemover::Apply}, CallOrderPriority::VeryLate);
}

void AdRemover::Apply() {
    _adsManager->SetHasRemoveAds(GlobalData::AppData()->HasRemoveAds());
    // Without the entitlement, banners stay untouched.
    if (_adsManager->HasRemoveAds()) _adsManager->HideBanner(BannerPosition::All);
}

}  // namespace game
