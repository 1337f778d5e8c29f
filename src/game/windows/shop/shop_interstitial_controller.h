#pragma once

#include <string>

#include "engine/core/ref.h"
#include "game/prelude.h"

namespace game {

// Paces the adverts that follow the shop: at most one in each interval, and then only on the toss of a coin.
// A rewarded video that was watched to its end counts as one.
class ShopInterstitialController : public Tracked {
public:
    ShopInterstitialController();
    ShopInterstitialController(const ShopInterstitialController&) = delete;

    void TryShowInterstitial(const std::string& source);
    void SetNextInterstitialTime();

private:
    void SetInterval(float seconds);
    void OnRewardedVideoResult(const std::string& locationID, bool finished);

    float _interval = 120;
    // In unscaled time.
    double _nextTime = 0;
};

}  // namespace game
