/*
 * Decides when a promotion may take an advert's place, opens its window and reports the outcome as
 * an advert would. The shared base waits for the promotion service, takes its chance and cooldown
 * from remote values, and passes on the service's ready signal. Readiness then combines a random
 * draw, the advert count in the app data and a preloaded app. Showing resets the count, and
 * closing the window reports a result and starts the next preload. The derived kinds supply their
 * own counter and signals.
 */
#include "game/model/cross_promo/cross_promo_ads.h"

#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/model/cross_promo/cross_promotion_manager.h"
#include "game/model/remote/remote_config_fetcher.h"
#include "game/model/root/tavrin_game.h"

namespace game {

REGISTER_TYPE(CrossPromoAds);
REGISTER_TYPE(CrossPromoInterstitialAds);
REGISTER_TYPE(CrossPromoPopupAds);
REGISTER_TYPE(CrossPromoRewardedAds);

void ABaseCrossPromoAdsProvider::Describe(Fields& f) {
    f("ChanceToShow", _chanceToShow)("NumAdsCooldown", _numAdsCooldown);
}

Routine ABaseCrossPromoAdsProvider::StartWhenReady() {
    // The code after this wait uses the service without a null test.
    co_await Until([] { return static_cast<bool>(AGame::Service<CrossPromotionManager>()); });
    RemoteConfigFetcher::GetValue("cross_promo_rewarded_chance",
                                  {this, [this](const RemoteConfigValue& value) {
                                       if (!value.HasValue()) return;
                                       try {
                                           // If the conversion throws, the assignment never
                                           // happens, so the chance keeps its earlier value. The
                                           // cooldown below is guarded in the same way.
                                           _chanceToShow = value.As<float>();
                                       } catch (const std::exception& error) {
                                           Log::Warning("cross_promo_rewarded_chance keeps {}: {}", _chanceToShow,
                                                        error.what());
                                       }
                                   }});
    RemoteConfigFetcher::GetValue("cross_promo_cooldown_num_ads",
                                  {this, [this](const RemoteConfigValue& value) {
                                       if (!value.HasValue()) return;
                                       try {
                                           _numAdsCooldown = value.As<int>();
                                       } catch (const std::exception& error) {
                                           Log::Warning("cross_promo_cooldown_num_ads keeps {}: {}", _numAdsCooldown,
                                                        error.what());
                                       }
                                   }});
    // Covers an app that became ready before this routine subscribed; the signal on the next line
    // covers those that follow.
    if (AGame::Service<CrossPromotionManager>()->IsPreloadedCrossPromoReady()) DispatchLoadedSignal(true);
    CrossPromotionManager::SignalOnPreloadReady.Add(this, [this] { DispatchLoadedSignal(true); });
}

// Makes a new draw at each call, so two calls in a row can give different answers. With a chance
// of 0.25, a draw of 0.2 passes and one of 0.3 refuses.
bool ABaseCrossPromoAdsProvider::IsLoaded(const std::string&) const {
    const Ref<CrossPromotionManager> manager = AGame::Service<CrossPromotionManager>();
    // The load test has to come before CurrentCooldown, which dereferences the app data, and that
    // is null until loading starts.
    if (_random.Value() > _chanceToShow || !GlobalData::IsLoaded()) return false;
    return CurrentCooldown() >= _numAdsCooldown && manager && manager->IsPreloadedCrossPromoReady();
}

void ABaseCrossPromoAdsProvider::OnAdShown() {
    // Adverts shown before the app data is loaded are not counted.
    if (GlobalData::IsLoaded()) SetCurrentCooldown(CurrentCooldown() + 1);
}

// Expects loaded app data, as it writes the count without testing; the ShowIfReady methods ask
// IsLoaded first.
bool ABaseCrossPromoAdsProvider::Show(const std::string& source, const std::string& uniqueVideoID) {
    const Ref<CrossPromotionManager> manager = AGame::Service<CrossPromotionManager>();
    PromotedApp package;
    if (!manager || !manager->GetCrossPromotionResourcePackage(package)) return false;
    // The id is captured by value because the window closes long after this call has returned. The
    // window's own result is ignored, and the service is looked up again since it may be gone by
    // then.
    const auto closed = [this, uniqueVideoID](const WindowReturnData&) {
        DispatchResultSignal(uniqueVideoID, true);
        if (const Ref<CrossPromotionManager> manager = AGame::Service<CrossPromotionManager>()) manager->StartPreload();
    };
    const auto window = TavrinGame::WindowMgr()->OpenWindowOnRoot(
        WindowID::InjectedCrossPromo, InjectedCrossPromoContext{package, source}, {this, closed});
    // Returns before the count is touched, so a window that fails to open does not restart the
    // cooldown.
    if (!window) return false;
    // The advert layer counts this showing too, which brings the count back to 0.
    SetCurrentCooldown(-1);
    return true;
}

void CrossPromoInterstitialAds::LoadAndShow(const std::string&) {
    throw std::logic_error("A promotion is only shown when asked for");
}

// Callers make sure that the data is loaded, so the pointer is not tested here or in the other
// counter methods.
int CrossPromoInterstitialAds::CurrentCooldown() const {
    return GlobalData::AppData()->CrossPromoCooldownInterstitial();
}

void CrossPromoInterstitialAds::SetCurrentCooldown(int count) {
    GlobalData::AppData()->SetCrossPromoCooldownInterstitial(count);
}

void CrossPromoPopupAds::LoadAndShow(const std::string&, const std::string&) {
    throw std::logic_error("A promotion is only shown when asked for");
}

int CrossPromoPopupAds::CurrentCooldown() const {
    return GlobalData::AppData()->CrossPromoCooldownPopup();
}

void CrossPromoPopupAds::SetCurrentCooldown(int count) {
    GlobalData::AppData()->SetCrossPromoCooldownPopup(count);
}

int CrossPromoRewardedAds::CurrentCooldown() const {
    return GlobalData::AppData()->CrossPromoCooldownRewarded();
}

void CrossPromoRewardedAds::SetCurrentCooldown(int count) {
    GlobalData::AppData()->SetCrossPromoCooldownRewarded(count);
}

}  // namespace game
