#pragma once

#include <vector>

#include "game/board/track/boosts/speed_multiplier.h"
#include "game/board/track/earning_unit.h"
#include "game/model/modes/game_mode_behaviour.h"
#include "game/world/pools/pools.h"

namespace engine {
class Graphic;
class Spline;
}  // namespace engine

namespace framework {
struct WindowReturnData;
}

namespace game {

class FinishLine;
class SlotUnitController;

// The mode's track. A unit that is sent here stays in its cell, while a track unit runs laps for it; every lap pays the
// mode's primary currency. The area also owns the two timed boosts, and chooses the music.
class ABaseEarningArea : public AGameModeBehaviour, public IPooledTemplateSource {
public:
    // What skipping some time would pay.
    struct TimeSkipComputationResult {
        void Apply() const;

        CurrencyAmount Currency;
        float Minutes = 0;
    };

    // The current mode's; empty while there is none.
    static Ref<ABaseEarningArea> Current();
    // Starts the current mode's songs, or its turbo songs, in a new order.
    static void UpdateMusic(bool isSpeedUpActive);

    void Describe(Fields& f) override;
    void InstallPooledTemplates() const override;

    using AGameModeBehaviour::Initialize;

    virtual int GetNumberOfUnitsOnRoad() const = 0;
    bool IsFull() const;
    // Where units are sent, and where a hand points to show it; empty in an area whose units earn in their cells.
    virtual Ref<SceneObject> DropTarget() const { return nullptr; }
    // Empty for a unit that is not out. Throws in an area whose units have no single track unit.
    virtual Ref<EarningUnit> GetEarningUnit(const SlotUnitController& unit) const;
    // Whether this track unit is out for a board unit now, rather than waiting in its pool.
    virtual bool IsOut(const EarningUnit& /*trackUnit*/) const { return false; }

    virtual double GetRawEarningsPerSec() const = 0;
    double GetEarningsPerSec(bool includeMultipliers) const;
    // Of every unit on the board, out or not, without boosts.
    double GetCurrentEarningsSumFromAllSlots() const;
    // At the rate of the whole board, or of the best board ever if that is higher.
    TimeSkipComputationResult ComputeEarningsAfterTimeSkip(float minutesToSkip) const;

    // The permanent factor, from upgrades.
    float GetSpeedMultiplier() const { return _speedPermanentMultiplier; }
    // The same times the speed-up, if that is running.
    float GetCurrentSpeedFactor() const { return _speedPermanentMultiplier * DoubleSpeed->CurrentFactor(); }

    // For exactly that long, in place of any time left.
    void ActivateDoubleSpeed(float seconds) { DoubleSpeed->StartTimer(seconds); }
    void ActivateEarningsMultiplier(float seconds);
    void OpenSpeedUpWindow();

    Ref<SpeedMultiplier> DoubleSpeed;
    Ref<TemporaryMultiplier> EarningsMultiplier;
    Ref<game::FinishLine> FinishLine;
    Ref<SceneObject> UnitOnTrackTemplate;

    // Also when they only may have.
    Signal<> OnEarningsPerSecondChanged;
    // The new permanent factor.
    Signal<float> OnSpeedMultiplierUpdated;
    // What a lap has paid.
    Signal<double> OnFinishReached;

protected:
    void Initialize() override;
    void ResetState() override;

    // The step has the speed factors in it.
    virtual void SimulateStep(float timeStep) = 0;
    virtual void ClearUnitsOnTrack() = 0;
    virtual void SetTurboTrailsActive(bool isSpeedBoostActive) = 0;
    virtual void OnUnitEarningStateChanged(SlotUnitController& unit, bool isEarning, bool isOnLoad) = 0;
    virtual void OnUnitReachedFinish(EarningUnit& unit);

    Ref<EarningUnit> SpawnUnit(const SlotUnitController& unit, float startingPosition, bool isOnLoad);
    void DespawnUnit(EarningUnit& unitOnTrack);
    // Takes a track unit from the pool and puts it where it belongs.
    virtual Ref<EarningUnit> PlaceNewUnit();

private:
    void Update() override;
    void UpdateSpeedValue();
    void OnSpeedUpStateChanged(TimerState state);
    void AnnounceEarnings() { OnEarningsPerSecondChanged.Dispatch(); }
    void OnSpeedUpWindowClosed(const WindowReturnData& data);

    float _speedPermanentMultiplier = 1;
};

// A track that is drawn along a spline.
class AEarningArea : public ABaseEarningArea {
public:
    void Describe(Fields& f) override;

    // The first zone, or else the track itself.
    Ref<SceneObject> DropTarget() const override;

    // Where a dragged unit can be dropped.
    std::vector<Ref<Graphic>> InteractableZones;
    Ref<Spline> TrackSpline;

protected:
    Ref<EarningUnit> PlaceNewUnit() override;
};

}  // namespace game
