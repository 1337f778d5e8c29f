#pragma once

#include <memory>
#include <vector>

#include "game/model/modes/game_mode_behaviour.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// The indicator of one track place.
class RoadSlotController : public Component {
public:
    void Describe(Fields& f) override;

    bool IsOccupied() const { return _occupied; }
    void SetState(bool occupied);

private:
    Ref<Image> _spriteDisplayed;
    std::shared_ptr<Sprite> _spriteOccupied;
    std::shared_ptr<Sprite> _spriteEmpty;
    bool _occupied = false;
};

// Shows how many places the track has and how many are taken: an indicator for each, and a counter such as 3/5.
class RoadSlotManager : public AGameModeBehaviour {
public:
    void Describe(Fields& f) override;

    // The occupied ones come first.
    const std::vector<Ref<RoadSlotController>>& Slots() const { return _slots; }
    int GetNumOfOccupiedSlots() const;

    // Empty without a template.
    Ref<RoadSlotController> AddRoadSlotController(bool occupied);
    void RoadSlotsChanged();
    void UpdateText();

    using AGameModeBehaviour::InitializationRoutine;

private:
    Routine InitializationRoutine() override;
    void ResetState() override;

    void OnPlayerLevelChanged();
    Routine AddMissingSlots();
    Routine Grow();
    int UnitsOnRoad() const;
    int Places() const;

    Ref<Text> _textInfo;
    Ref<RoadSlotController> _slotTemplate;
    bool _keepAmountTextBelow = false;

    Ref<ABaseEarningArea> _linkedEarningArea;
    std::vector<Ref<RoadSlotController>> _slots;
    RoutineHandle _runningLevelChangedRoutine;
};

}  // namespace game
