#pragma once

#include <vector>

#include "game/board/track/earning_area.h"

namespace game {

// An area in which each board unit that is out has one track unit, which laps until it is called back.
template <class Base>
class ALappingArea : public Base {
public:
    int GetNumberOfUnitsOnRoad() const override { return static_cast<int>(_unitsOnTrack.size()); }
    Ref<EarningUnit> GetEarningUnit(const SlotUnitController& unit) const override;
    bool IsOut(const EarningUnit& trackUnit) const override;
    double GetRawEarningsPerSec() const override;

protected:
    // As a share of a lap. Restored units are spread out, so that they do not all finish together.
    virtual float PickStartPosition(bool isOnLoad) const;

private:
    struct Entry {
        Ref<SlotUnitController> BoardUnit;
        Ref<EarningUnit> TrackUnit;
    };

    void SimulateStep(float timeStep) override;
    void ClearUnitsOnTrack() override;
    void SetTurboTrailsActive(bool isSpeedBoostActive) override;
    void OnUnitEarningStateChanged(SlotUnitController& unit, bool isEarning, bool isOnLoad) override;
    void Recall(SlotUnitController& unit, const Ref<EarningUnit>& trackUnit);

    std::vector<Entry> _unitsOnTrack;
};

extern template class ALappingArea<ABaseEarningArea>;
extern template class ALappingArea<AEarningArea>;

// A circuit for units that drive.
class EarningAreaCars : public ALappingArea<AEarningArea> {};

// The pitch of the sports mode.
class EarningAreaPuppets : public ALappingArea<AEarningArea> {
private:
    float PickStartPosition(bool isOnLoad) const override;
};

// No track at all, for units that earn in their cells.
class DummyEarningArea : public ALappingArea<ABaseEarningArea> {};

}  // namespace game
