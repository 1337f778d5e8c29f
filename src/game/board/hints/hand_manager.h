#pragma once

#include <deque>
#include <limits>
#include <map>

#include "game/model/modes/game_mode_behaviour.h"

namespace game {

class AHandController;
class PrestigeProgressSlot;
class SlotController;

// Base of the two managers that point a hand at the board: it knows the moves that are worth making. Each TrySuggest
// starts that move's gesture, played `repeatAnimCount` times, or answers false and does nothing.
class AHandManager : public AGameModeBehaviour {
public:
    // By ascending level. Within one, the units at home come first, in reverse board order; then those on the track.
    using UnitSlotsByLevel = std::map<int, std::deque<Ref<SlotController>>>;

    void Describe(Fields& f) override;
    void OnShowView(BaseParentViewBehaviour* parent) override;
    void OnHideView(BaseParentViewBehaviour* parent) override;

    const Ref<AHandController>& HelpHand() const { return _helpHand; }
    void InterruptAndDelay();

    UnitSlotsByLevel GetUnitSlotsByLevelDict(bool draggableOnly) const;
    // The world position at which a finger would take hold of the cell's item.
    static Vec3 GetDragPositionForSlot(const SlotController& slot);

    using AGameModeBehaviour::Initialize;

protected:
    void Initialize() override { UpdateNextCheckTime(); }
    void ResetState() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual bool TrySuggestAction() = 0;
    virtual void UpdateNextCheckTime() = 0;
    void DelayNextCheck(float seconds);
    // The board is in sight and at its place, the delay is over and the hand is free.
    bool IsCheckDue() const;

    bool TrySuggestOpenBox(int repeatAnimCount, const Action& onFinished);
    bool TrySuggestMerge(const UnitSlotsByLevel& draggable, int repeatAnimCount, const Action& onFinished);
    bool TrySuggestReturnUnitForMerge(const UnitSlotsByLevel& units, int repeatAnimCount, const Action& onFinished);
    bool TrySuggestSendToEarningArea(const UnitSlotsByLevel& draggable, int repeatAnimCount, const Action& onFinished);
    bool TrySuggestPrestige(int repeatAnimCount, const Action& onFinished);
    bool TrySuggestInstantPurchaseUnit(int repeatAnimCount, const Action& onFinished);
    // The first of a merge, a recall for a merge and a start on the track that can be made.
    bool TrySuggestUnitMove(int repeatAnimCount, const Action& onFinished);

    bool CanAffordInstantPurchaseUnit() const;
    int InstantBuyUnitLevel() const;
    static bool IsOnTrack(const Ref<SlotController>& slot);
    // Out on the track, and called back by a tap. Units that earn in their cells ignore taps.
    static bool IsRecallable(const Ref<SlotController>& slot);

private:
    static constexpr double Never = std::numeric_limits<double>::max();

    Ref<AHandController> _helpHand;
    Ref<PrestigeProgressSlot> _prestigeProgressSlot;
    // In unscaled time.
    double _nextCheckTime = Never;
};

}  // namespace game
