/*
 * Reads single numbers from the game mode, the merge rules and the remote configuration, so that
 * tutorial data can compare them with a threshold. TutorialCondition does the comparison, and the
 * sources answer yes or no questions with 1 or 0.
 */
#include "game/hud/tutorial/tutorial_conditions.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "game/board/cells/slot_controller.h"
#include "game/board/cells/slot_manager.h"
#include "game/board/items/merge_rules.h"
#include "game/board/items/slot_unit_controller.h"
#include "game/board/items/unit_box_controller.h"
#include "game/board/track/earning_area.h"
#include "game/model/economy/economy.h"
#include "game/model/remote/remote_config_fetcher.h"

namespace game {

REGISTER_TYPE(HasEarningArea);
REGISTER_TYPE(IsMergingUnitsOnTrackAllowed);
REGISTER_TYPE(LastUnitLevelDiscovered);
REGISTER_TYPE(NumSlotOccupiedWithUnits);
REGISTER_TYPE(NumUnitsBoughtAtLevel);
REGISTER_TYPE(NumUnitsOnRoad);
REGISTER_TYPE(RemoteConfigTutorialCondition);

void TutorialCondition::Describe(Fields& f) {
    f("SourceVal", SourceVal)("ActivationRule", ActivationRule)("ActivationVal", ActivationVal);
}

bool TutorialCondition::Evaluate() const {
    // The value is read afresh on each call. A condition left at its defaults compares 0 with 0 by
    // GreaterOrEqualsTo and is therefore met.
    return MeetsRule(ActivationRule, CurrentValue(), ActivationVal);
}

int HasEarningArea::GetValue() const {
    const Ref<ABaseEarningArea> area = GameMode::Current()->EarningArea();
    // An area without a drop target counts as none, since a unit could not be dragged there.
    return area && area->DropTarget() ? 1 : 0;
}

int IsMergingUnitsOnTrackAllowed::GetValue() const {
    return MergeRules::AllowMergeUnitsOnTrack() ? 1 : 0;
}

int LastUnitLevelDiscovered::GetValue() const {
    return GameMode::Current()->Economy()->LifetimeLastUnitLevelDiscovered();
}

int NumSlotOccupiedWithUnits::GetValue() const {
    const auto counts = [](const Ref<SlotController>& slot) {
        // Looks at what the slot holds now: a unit or a unit's box counts, and an empty slot or
        // other content does not.
        return slot->ContentAs<SlotUnitController>() || slot->ContentAs<UnitBoxController>();
    };
    return static_cast<int>(std::ranges::count_if(GameMode::Current()->SlotManager()->Slots(), counts));
}

void NumUnitsBoughtAtLevel::Describe(Fields& f) {
    f("UnitLevel", UnitLevel);
}

int NumUnitsBoughtAtLevel::GetValue() const {
    return GameMode::Current()->Economy()->GetNumUnitsBought(UnitLevel);
}

int NumUnitsOnRoad::GetValue() const {
    return GameMode::Current()->EarningArea()->GetNumberOfUnitsOnRoad();
}

void RemoteConfigTutorialCondition::Describe(Fields& f) {
    f("RemoteConfigId", RemoteConfigId);
}

int RemoteConfigTutorialCondition::GetValue() const {
    // An unknown value counts as off. Compared with 1 by GreaterOrEqualsTo, the condition holds
    // only once the switch is known to be on.
    return RemoteConfigFetcher::GetValueNow<bool>(RemoteConfigId).value_or(false) ? 1 : 0;
}

}  // namespace game
