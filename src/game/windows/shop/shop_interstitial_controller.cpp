/*
 * Decides whether an advert may follow the shop by comparing unscaled time with _nextTime. The
 * constructor starts a first full interval, and both a shown advert and a finished rewarded video
 * start a new one. A remote value can change the interval whenever it arrives.
 */
#include "game/windows/shop/shop_interstitial_controller.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "game/model/events/game_events.h"
#include "game/model/remote/remote_config_fetcher.h"
#include "game/model/root/tavrin_game.h"
#include "services/adverts/ads.h"

namespace game {

ShopInterstitialController::ShopInterstitialController() {
    SetNextInterstitialTime();
    const auto apply = [this](const RemoteConfigValue& value) {
        if (value.HasValue()) SetInterval(value.FloatValue());
    };
    RemoteConfigFetcher::GetValue("interstitial_delay_seconds", {this, apply});
    if (const Ref<IAds> ads = AGame::Service<IAds>()) {
        ads->OnRewardedVideoResultSignal.Add(this, &ShopInterstitialController::OnRewardedVideoResult);
    }
}

void ShopInterstitialController::TryShowInterstitial(const std::string& source) {
    // A lost toss leaves _nextTime alone, so the next call may try again.
    if (Time::Unscaled() < _nextTime || Random::Shared().Value() < 0.5f) return;
    const Ref<IAds> ads = AGame::Service<IAds>();
    if (!ads || !ads->ShowInterstitialIfReady("ClosedShop")) return;
    TavrinGame::Trigger(EventInterstitialShown{.Context = source});
    SetNextInterstitialTime();
}

void ShopInterstitialController::SetNextInterstitialTime() {
    _nextTime = Time::Unscaled() + _interval;
}

void ShopInterstitialController::SetInterval(float seconds) {
    // Shifts the running wait by the difference, which needs the old _interval: going from 120 to
    // 180, a due time of 1000 becomes 1060.
    _nextTime += seconds - _interval;
    _interval = seconds;
}

void ShopInterstitialController::OnRewardedVideoResult(const std::string&, bool finished) {
    if (finished) SetNextInterstitialTime();
}

}  // namespace game
