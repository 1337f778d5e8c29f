#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/root/service.h"
#include "game/model/cross_promo/cross_promo_packages.h"
#include "services/cross_promo/remote_image.h"

namespace game {

// Which of our other apps is promoted in an advert's place, and which live events are games of their own in the
// store. The built-in apps come first; remote values may add others, whose pictures are fetched.
class CrossPromotionManager : public AServiceManager<CrossPromotionManager> {
public:
    static constexpr const char* WindowMedium = "WindowAd";
    static constexpr const char* EventMedium = "EventAd";

    // A package is preselected: its pictures are in.
    static inline PerRunSignal<> SignalOnPreloadReady;

    void Describe(Fields& f) override;

    // Hands out the preselected app, or else the first available one; false when there is none.
    bool GetCrossPromotionResourcePackage(PromotedApp& package);
    PromotedApp GetFirstAvailableCrossPromotionPackage() const;
    bool IsPackageUnderCooldown(const std::string& appPackageName) const;
    static bool IsGameAlreadyDownloaded(const std::string& appPackageName);
    void StartPreload();
    bool IsPreloadedCrossPromoReady() const { return static_cast<bool>(_preselected); }
    const PromotedApp& GetPreloadedCrossPromotionPackage() const { return _preselected; }
    // Nothing until the store list has come, or for an event that is no game of its own.
    std::optional<EventCrossPromotionResourcePackage> GetStoreListingResourcePackage(const std::string& prefix) const;
    bool ShouldInjectedAdUseCountdown() const { return _shouldInjectedAdUseCountdown; }

    // Shows a promotion as the advert service's pop-up, unless one came less than the interval ago. True when shown.
    bool TryShowInsufficientFundsPopupCrossPromotion();
    void SetNextPopupTime();
    // In unscaled seconds of play.
    double NextPopupTime() const { return _nextPopupTime; }

    // This game's own name in referrers: the main mode's prefix.
    static std::string OwnPrefix();

private:
    void Start() override;
    void Update() override;

    void OnStoreDictionary(const std::string& json);
    void BuildFromOrder(const std::string& json);
    void SetList(std::vector<PromotedApp> remote);
    bool IsAvailable(const InjectedAdCrossPromotionResourcePackage& package) const;
    void Preselect(PromotedApp package);

    std::shared_ptr<CrossPromoApps> _apps;
    int _crossPromoAdCooldown = 82800;
    // Between two promotions where the player runs short of coins.
    float _intervalSeconds = 120;
    double _nextPopupTime = 0;
    bool _shouldInjectedAdUseCountdown = false;
    std::map<std::string, EventCrossPromotionResourcePackage> _eventCrossPromotionUrlDict;
    bool _crossPromotionUrlDictFetched = false;
    std::vector<PromotedApp> _list;
    bool _listFetched = false;
    PromotedApp _preselected;

    // The pictures of the package being preloaded.
    PromotedApp _preloading;
    std::unique_ptr<services::RemoteImage> _iconDownload;
    std::unique_ptr<services::RemoteImage> _pictureDownload;
};

}  // namespace game
