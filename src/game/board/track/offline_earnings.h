#pragma once

#include "game/model/modes/game_mode_behaviour.h"
#include "game/model/wallet/currency_amount.h"

namespace game {

enum class OfflineEarningsResult { ClaimedBaseValue, DoubledForVideo, TripledForDiamonds };

// The remote record "offline_earnings_settings". These defaults are for the keys that a record leaves out; without any
// record, other values hold.
struct OfflineEarningsSettings {
    void Describe(Fields& f);
    void CheckRemote() const;

    float BaseMultiplier = 0.4f;
    int VideoMultiplier = 5;
    int DiamondMultiplier = 50;
    int DiamondCost = 15;
};

// Pays for the time that the player has been away from the mode: with the game closed or in the background, or in
// another mode. A short absence is paid silently; a long one is offered in a window, where it can be multiplied.
class OfflineEarnings : public AGameModeBehaviour {
public:
    // What is in force, for all modes.
    static OfflineEarningsSettings& Settings();
    // Whether the player has been away from the current mode for long enough to be offered the window.
    static bool IsEligible();
    // What the window offers for that time away.
    static double Evaluate(GameMode& gameMode, double totalSeconds);
    // From the workshop and from prestige.
    static float GetOfflineEarningsMultiplier(GameMode& gameMode);

    using AGameModeBehaviour::Initialize;

    // What was claimed in the window has arrived in the wallet.
    Signal<double> OnOfflineEarningsClaimed;

private:
    void Awake() override;
    void Initialize() override;
    void ResetState() override;

    void Update() override;
    void OnAppPause(bool paused);
    void Leave();
    void StoreLeavingTime();
    void ComputeOfflineEarnings();
    void OpenOfflineEarningsWindow(CurrencyAmount amount, double totalSeconds);
    void Claim(OfflineEarningsResult choice, CurrencyAmount base, double totalSeconds);
    void Pay(CurrencyAmount amount);
    Routine PayRoutine(CurrencyAmount amount);

    bool _isAway = false;
};

}  // namespace game
