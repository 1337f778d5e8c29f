#pragma once

#include <optional>

#include "game/model/modes/game_mode_behaviour.h"
#include "game/model/remote/remote_allowance.h"

namespace game {

class SlotController;

// Offers a unit for a video, again and again with a cooldown between. Two daily allowances decide how good it is: the
// economy's free level while the first lasts, one level less while the second does, and two less from then on.
class FreeUnitOfferManager : public AGameModeBehaviour {
public:
    static constexpr int NoLevel = -1;

    // With the best level, whenever the offer may have changed.
    Signal<int> SignalFreeUnitReady;

    void Describe(Fields& f) override;

    bool IsFreeUnitReady() const { return _isReady && GetBestAvailableFreeUnitLevel() > 0; }
    void SetIsFreeUnitReady(bool ready);
    bool IsOffering(int level) const { return IsFreeUnitReady() && GetBestAvailableFreeUnitLevel() == level; }
    int GetBestAvailableFreeUnitLevel() const;
    // Runs from 1 down to 0.
    float CooldownRemaining() const { return _cooldownRemaining; }

    // Answers the unit's cell; empty if the board is full, which uses the offer up all the same.
    Ref<SlotController> GrantFreeUnit(int level, int boxQuality, Vec3 origin);
    // Announces a ready offer again, or sees to it that one is on its way.
    void ForceRefresh();

    using AGameModeBehaviour::Initialize;

private:
    void OnCreated() override;
    void OnDestroy() override;
    void Initialize() override;
    void ResetState() override;

    void RunFreeUnitTimer(float seconds);
    Routine CountDown(float seconds);
    void ChargeAllowance(int level);

    float _frequency = 20;
    float _firstOfferDelay = 5;

    std::optional<RemoteAllowance> _primaryAllowance;
    std::optional<RemoteAllowance> _secondaryAllowance;
    bool _isReady = false;
    float _cooldownRemaining = 0;
    RoutineHandle _cooldown;
};

}  // namespace game
