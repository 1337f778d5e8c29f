#pragma once

#include <string>
#include <string_view>

#include "engine/core/described.h"
#include "game/prelude.h"

namespace game {

// The `listing` section of the settings.
class StoreListingSettings : public Described {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    std::string ApplicationID;
    // Each address ends where the game's id goes.
    std::string StorePage;
    std::string OtherStorePage;
};

// The links to this game's own store pages, for Device::OpenUrl.
class StoreListing {
public:
    // Every build follows the first store.
    static std::string GetURL() { return GetStoreURL(); }
    // The first opens the store's own app, the second its web page.
    static std::string GetStoreURL();
    static std::string GetFullStoreURL();
    static std::string GetOtherStoreURL();
};

// Tells which other apps the player has, so that none of them is advertised.
class AppPackageInfoFinder {
public:
    static bool IsPackageInstalled(std::string_view packageName);
};

}  // namespace game
