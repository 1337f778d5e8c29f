/*
 * Builds store links by appending an app id to an address, with the pages and the game's own id
 * read from the settings at each call. It also passes on the device's answer on whether a package
 * is installed.
 */
#include "game/windows/rate_app/store_listing.h"

#include "engine/core/fields.h"
#include "engine/platform/device.h"
#include "engine/scene/assets.h"
#include "game/model/modes/game_mode.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {
namespace {

std::shared_ptr<const StoreListingSettings> Listing() {
    return Assets::Settings<StoreListingSettings>("listing");
}

}  // namespace

REGISTER_TYPE(StoreListingSettings);

void StoreListingSettings::Describe(Fields& f) {
    f.Required("ApplicationID", ApplicationID)
        .Required("StorePage", StorePage)
        .Required("OtherStorePage", OtherStorePage);
}

void StoreListingSettings::Check() const {
    // Only the scheme is checked. The ids are appended with no separator, so each page must
    // already end with whatever comes before the id.
    Require(StorePage.starts_with("https://") && OtherStorePage.starts_with("https://"),
            "the pages must be https addresses");
}

std::string StoreListing::GetStoreURL() {
    return "market://details?id=" + Listing()->ApplicationID;
}

std::string StoreListing::GetFullStoreURL() {
    return Listing()->StorePage + Listing()->ApplicationID;
}

std::string StoreListing::GetOtherStoreURL() {
    // This id comes from the main mode's skin, not from ApplicationID.
    return Listing()->OtherStorePage + GameMode::Main()->GameModeSkin->OtherStoreAppID;
}

bool AppPackageInfoFinder::IsPackageInstalled(std::string_view packageName) {
    return Device::IsApplicationInstalled(packageName);
}

}  // namespace game
