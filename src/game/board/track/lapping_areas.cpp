/*
 * Pairs each board unit that is out with one track unit, which runs lap after lap until it is
 * recalled. Changes of the earning state add or remove pairs in _unitsOnTrack, and stepping, turbo
 * and the raw earnings all go through that list. The same template serves areas with a drawn track
 * and areas without one.
 */
#include "game/board/track/lapping_areas.h"

#include <algorithm>
#include <concepts>

#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "game/board/items/slot_unit_controller.h"
#include "game/model/economy/economy.h"

namespace game {

REGISTER_TYPE(EarningAreaCars);
REGISTER_TYPE(EarningAreaPuppets);
REGISTER_TYPE(DummyEarningArea);

namespace {

constexpr float ReturnSeconds = 0.15f;

}  // namespace

template <class Base>
Ref<EarningUnit> ALappingArea<Base>::GetEarningUnit(const SlotUnitController& unit) const {
    for (const Entry& entry : _unitsOnTrack) {
        if (entry.BoardUnit.Get() == &unit) return entry.TrackUnit;
    }
    return nullptr;
}

template <class Base>
bool ALappingArea<Base>::IsOut(const EarningUnit& trackUnit) const {
    return std::ranges::any_of(_unitsOnTrack, [&](const Entry& entry) { return entry.TrackUnit.Get() == &trackUnit; });
}

template <class Base>
double ALappingArea<Base>::GetRawEarningsPerSec() const {
    double sum = 0;
    for (const Entry& entry : _unitsOnTrack) {
        // Looked up afresh on each call, so a change in the economy's earnings shows at once.
        sum += this->GetGameMode()->Economy()->GetUnitEarnings(entry.TrackUnit->Level());
    }
    return sum;
}

template <class Base>
float ALappingArea<Base>::PickStartPosition(bool isOnLoad) const {
    // A unit that the player sends starts halfway, so its first payment comes after half a lap.
    // Restored units are spread out, so that they do not all run on one spot.
    return isOnLoad ? Random::Shared().Range(0.25f, 0.5f) : 0.5f;
}

template <class Base>
void ALappingArea<Base>::SimulateStep(float timeStep) {
    // By index, because whoever hears of a finished lap may send or recall units.
    for (std::size_t i = 0; i < _unitsOnTrack.size(); ++i) _unitsOnTrack[i].TrackUnit->Simulate(timeStep);
}

template <class Base>
void ALappingArea<Base>::ClearUnitsOnTrack() {
    for (const Entry& entry : std::exchange(_unitsOnTrack, {})) this->DespawnUnit(*entry.TrackUnit);
}

template <class Base>
void ALappingArea<Base>::SetTurboTrailsActive(bool isSpeedBoostActive) {
    for (const Entry& entry : _unitsOnTrack) entry.TrackUnit->SetTurboActive(isSpeedBoostActive);
}

template <class Base>
void ALappingArea<Base>::OnUnitEarningStateChanged(SlotUnitController& unit, bool isEarning, bool isOnLoad) {
    const Ref<EarningUnit> trackUnit = GetEarningUnit(unit);
    if (isEarning && !trackUnit) {
        // The pair is listed after SpawnUnit has returned, so IsOut is still false for the unit
        // while it is being spawned.
        _unitsOnTrack.push_back({&unit, this->SpawnUnit(unit, PickStartPosition(isOnLoad), isOnLoad)});
    } else if (!isEarning && trackUnit) {
        Recall(unit, trackUnit);
    }
    this->OnEarningsPerSecondChanged.Dispatch();
}

// The reference to trackUnit must not point into _unitsOnTrack, because the entry is erased before
// the last use.
template <class Base>
void ALappingArea<Base>::Recall(SlotUnitController& unit, const Ref<EarningUnit>& trackUnit) {
    constexpr bool hasTrack = std::derived_from<Base, AEarningArea>;
    // The position has to be read before the unit goes back to its pool. Without a track there is
    // no place to fly back from.
    if (hasTrack) unit.TweenFrom(trackUnit->GetTransform().Position(), ReturnSeconds);
    std::erase_if(_unitsOnTrack, [&](const Entry& entry) { return entry.TrackUnit == trackUnit; });
    this->DespawnUnit(*trackUnit);
}

// The template's methods are defined in this source file, so each base it is used with needs its
// own line here.
template class ALappingArea<ABaseEarningArea>;
template class ALappingArea<AEarningArea>;

float EarningAreaPuppets::PickStartPosition(bool isOnLoad) const {
    // A negative start lies before the beginning of the lap: from -0.25 a puppet covers 1.25 laps
    // before it is first paid.
    return isOnLoad ? Random::Shared().Range(-0.25f, 0.35f) : 0;
}

}  // namespace game
