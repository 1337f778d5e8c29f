#pragma once

#include "game/model/modes/game_mode_behaviour.h"

namespace game {

class UnitPurchaseDisplay;
struct EventNewUnitLevelDiscovered;

// The main screen's buy button, which always offers the level that suits the player's coins. A remote switch puts the
// free-box control in its place.
class UnitInstantBuyController : public AGameModeBehaviour {
public:
    void Describe(Fields& f) override;

    bool IsEnabledByRemoteConfig() const { return !_isReplacedByBoxButton; }

    // A tap found too few coins for this unit and the next; a promotion is asked for a little later.
    Signal<> SignalOnLowFunds;

    using AGameModeBehaviour::Initialize;

private:
    void Awake() override;
    void OnEnable() override;
    void Initialize() override;
    void ResetState() override;

    void OnCurrencyChange(CurrencyID id, double newAmount, double change, Vec3 position);
    void OnNewUnitLevelDiscovered(const EventNewUnitLevelDiscovered& event);
    void UpdateDisplay();
    int ShownLevel() const;
    void CheckFunds();

    Ref<UnitPurchaseDisplay> _display;
    bool _isReplacedByBoxButton = false;
    int _shownLevel = 0;
};

}  // namespace game
