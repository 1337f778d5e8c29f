/*
 * Keeps three switches, each tied to a remote key on construction, in one object that the static
 * getters read. Callers thus see a new value from their next call on.
 */
#include "game/board/items/merge_rules.h"

#include "engine/core/per_run.h"
#include "game/board/items/slot_unit_controller.h"
#include "game/board/items/unit_box_controller.h"
#include "game/model/remote/remote_config_fetcher.h"

namespace game {
namespace {

PerRun<MergeRules> rules;

}  // namespace

MergeRules::MergeRules() {
    RemoteConfigFetcher::Override("allow_merge_units_on_track", this, _mergeUnitsOnTrack);
    RemoteConfigFetcher::Override("allow_drag_units_on_track", this, _dragUnitsOnTrack);
    RemoteConfigFetcher::Override("allow_merge_into_box", this, _mergeIntoBox);
}

bool MergeRules::AllowMergeUnitsOnTrack() {
    return rules->_mergeUnitsOnTrack;
}

bool MergeRules::AllowDragUnitsOnTrack() {
    return rules->_dragUnitsOnTrack;
}

bool MergeRules::AllowMergeIntoBox() {
    return rules->_mergeIntoBox;
}

bool MergeRules::CountsAsUnitOfLevel(const Ref<ISlotItemController>& item, int level) {
    // For a unit the level alone decides, whatever the switches say. A box holding a level 3 unit
    // matches level 3 only while merging into boxes is allowed.
    if (const auto unit = item.As<SlotUnitController>()) return unit->Level() == level;
    const auto box = item.As<UnitBoxController>();
    return box && AllowMergeIntoBox() && box->UnitLevel() == level;
}

}  // namespace game
